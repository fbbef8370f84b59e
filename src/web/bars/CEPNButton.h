#pragma once

// An icon of two states with a count beside it. A tap raises "saux_selectedChanged", but only once the
// button has a count.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
struct TextFormat;
} // namespace platform

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace web {

class CEPNButton : public platform::Container {
public:
    CEPNButton(const QString& upTexture, const QString& downTexture, const QString& name);

    static platform::TextFormat countFormat();

    QString value() const;
    void setValue(const QString& count);

    void setstate(bool unselected);

    // Switches the state and counts one up or down, ahead of the server's answer.
    void setExstate();

    // Unselected, and without a count.
    void create();

private:
    void onTouch(platform::TouchEvent& event);
    void showPressed(bool pressed);

    std::shared_ptr<toolkit::MyImageEx> m_up;
    std::shared_ptr<toolkit::MyImageEx> m_down;
    std::shared_ptr<toolkit::MyLabelEx> m_count;
};

} // namespace web
