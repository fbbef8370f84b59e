#pragma once

// The strip above the tab bar while audio plays: cover, title, play or pause, and close. A tap on its left
// part opens the audio player.

#include "platform/display/Container.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform

namespace toolkit {
class MyButtonEx;
class MyLabelEx;
} // namespace toolkit

namespace media {
class CLDImage;
}

namespace shell {

class CMusicBar : public platform::Container {
public:
    CMusicBar();

    // Shows a track that is playing. Its cover's address may be empty.
    void update(const QString& title, const QString& iconurl);

    // On every entry of the screen: the strip shows exactly if something plays.
    void create();
    void draw();

    void showbar();
    void hidebar() { setVisible(false); }
    int viewheight() const { return 102; }

private:
    void showTitle(const QString& title);
    void showPlaying(bool playing);
    void clearCover();
    void onCoverLoaded(platform::Event& event);
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<platform::Quad> m_quad;
    std::shared_ptr<platform::Quad> m_linetop;
    std::shared_ptr<platform::Quad> m_linebottom;
    std::shared_ptr<media::CLDImage> m_imgphoto;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::shared_ptr<toolkit::MyButtonEx> m_btnplay;
    std::shared_ptr<toolkit::MyButtonEx> m_btnpause;
    std::shared_ptr<toolkit::MyButtonEx> m_btnclose;
};

} // namespace shell
