#pragma once

// The transport block of the player: the times, the progress track, and the buttons download, previous,
// play or pause, next and like.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit
namespace coursepages {
class CITButton;
}

namespace media {

class CAudioPlay : public platform::Container {
public:
    // In base units.
    static constexpr double Height = 274;

    CAudioPlay();

    void setPlay(bool playing);
    QString currenttime() const;
    void setCurrenttime(const QString& text);
    QString totaltime() const;
    void setTotaltime(const QString& text);

    // Whole percentages.
    void setpecent(int played, int loaded);

    // Shows whether the current sound is liked and downloaded.
    void update();

private:
    void createTrack();
    void createButtons();
    void onTrackTouch(platform::TouchEvent& event);
    void onDownload();
    void onLike();
    void onLogged(int code, const QString& count, const QString& id, bool state);

    std::shared_ptr<toolkit::MyLabelEx> m_currentTime;
    std::shared_ptr<toolkit::MyLabelEx> m_totalTime;
    std::shared_ptr<toolkit::MyImageEx> m_track;
    std::shared_ptr<toolkit::MyImageEx> m_loadedBar;
    std::shared_ptr<toolkit::MyImageEx> m_playedBar;
    std::shared_ptr<toolkit::MyButtonEx> m_play;
    std::shared_ptr<toolkit::MyButtonEx> m_pause;
    std::shared_ptr<coursepages::CITButton> m_download;
    std::shared_ptr<coursepages::CITButton> m_like;
};

} // namespace media
