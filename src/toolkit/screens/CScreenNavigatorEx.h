#pragma once

// The application's navigator. It keeps the two records by which the user goes back: each screen's back
// target, and the screen that was active before the last switch.

#include "platform/kit/Navigator.h"

namespace toolkit {

class CScreenNavigatorEx : public platform::Navigator {
public:
    // An empty id changes nothing. With `ignore`, neither record is touched.
    std::shared_ptr<Control> showScreen(const QString& id, Transition transition, bool ignore = false);
    std::shared_ptr<Control> showScreen(const QString& id) override { return showScreen(id, nullptr); }

    // Empty until a second screen has been shown.
    const QString& preactiveid() const { return m_preactiveid; }

private:
    QString m_preactiveid;
};

} // namespace toolkit
