#pragma once

// The toggle that pauses and resumes all downloads. It slides in from the left when it is made visible.

#include "platform/display/Container.h"

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace media {

class CPlayStopCtrl : public platform::Container {
public:
    CPlayStopCtrl();

    // Takes its textures, and the look of the scheduler's real state.
    void create();
    void clean();

    // True while downloads run. Setting it tells the scheduler.
    bool select() const { return m_running; }
    void setSelect(bool running);

    void setVisible(bool visible) override;

private:
    void showLook(bool running);

    std::shared_ptr<toolkit::MyImageEx> m_background;
    std::shared_ptr<toolkit::MyImageEx> m_icon;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
    bool m_running = true;
};

} // namespace media
