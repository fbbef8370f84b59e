#pragma once

// The card on which the desktop services ask their questions: a title, a text, perhaps a widget, and a row of
// buttons. It deletes itself once it is answered or dismissed.

#include "platform/services/Cover.h"

namespace platform {

class Sheet : public Cover {
public:
    // The answer is the index of the pressed button. It is given before the content goes.
    Sheet(const QString& title, const QString& text, const QStringList& buttons,
          std::function<void(int)> onAnswer, QWidget* content = nullptr);

    // One that stands in for a phone's own service and says so plainly. `withheld` is what the real service
    // would do and this one does not.
    static Sheet* simulation(const QString& title, const QString& text, const QString& withheld,
                             const QStringList& buttons, std::function<void(int)> onAnswer);

    void answer(int index);

private:
    std::function<void(int)> m_onAnswer;
};

} // namespace platform
