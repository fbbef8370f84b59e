#pragma once

// The tab bar at the bottom of a main screen, with the mini-player strip above it. Every screen has its own,
// and a tap asks the root for the tab's screen without moving this bar's selection.

#include "platform/display/Container.h"

namespace platform {
class Quad;
}

namespace shell {

class CBarPTButton;
class CMusicBar;

class CBottomBar : public platform::Container {
public:
    using MusicBarFunction = std::function<void(const QString& title, const QString& iconUrl)>;

    // One entry for the strip of every bar ever built; the audio engine calls them all when a track starts.
    static inline std::vector<MusicBarFunction> amusicbarfunc;

    CBottomBar();

    // Takes the captions and icons from the bar model anew.
    void update();

    // The selected tab: 0 course home, 1 community, 2 points, 3 personal centre.
    int nindex() const { return m_nindex; }
    void setnindex(int index);

    // On every entry of the hosting screen.
    void create();
    void clean() {}
    void draw();

    void showbar();
    void hidebar();

    // Slides in or out.
    void setVisible(bool visible) override;

    // The height in units of the base design, and in stage pixels.
    int viewheight() const;
    int viewheightforweb() const;

    // How much of a screen the bar covers while its strip shows, in units of the base design.
    int heightWithStrip() const;

private:
    double restingY() const;

    int m_nindex = 0;
    std::vector<std::shared_ptr<CBarPTButton>> m_aupstate;
    std::shared_ptr<CMusicBar> m_musicbar;
    std::shared_ptr<platform::Quad> m_quad;
    std::shared_ptr<platform::Quad> m_line;
};

} // namespace shell
