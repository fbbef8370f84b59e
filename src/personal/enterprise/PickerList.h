#pragma once

// A drop-down list of texts. Closed, it shows the chosen one or a prompt; a list that is too long to show
// whole scrolls under the finger.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}

namespace toolkit {
class MyLabelEx;
}

namespace personal {

class PickerList : public platform::Container {
public:
    explicit PickerList(QString prompt);

    // Closes the list and clears the selection.
    void setEntries(const QStringList& entries);

    const std::optional<QString>& selectedItem() const { return m_selected; }

private:
    void onLabelTouch(platform::TouchEvent& event);
    void onListTouch(platform::TouchEvent& event);
    void select(std::optional<QString> entry);

    QString m_prompt;
    QStringList m_entries;
    std::optional<QString> m_selected;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
    platform::ContainerPtr m_window;
    platform::ContainerPtr m_rows;
    double m_dragDistance = 0;
};

} // namespace personal
