#pragma once

// The video player of the desktop: the picture over the whole window, with close, pause, seek and time.

#include "platform/clock/Timer.h"
#include "platform/services/NativeServices.h"

#include <QPointer>

#include <deque>

class QLabel;
class QPushButton;
class QSlider;

namespace platform {

class Cover;
class Playback;
class VideoView;

class DesktopVideoPlayer : public VideoPlayer {
public:
    ~DesktopVideoPlayer() override;

    void clearQueue() override { m_queue.clear(); }
    void enqueue(const QString& item) override;
    void show() override;
    void hide() override;

private:
    struct Item {
        QString url;
        qint64 skip;
    };

    void build();
    void playNext();
    void togglePause();
    void showProgress();
    void fail();
    void complete();

    std::deque<Item> m_queue;
    std::shared_ptr<Playback> m_playback;
    Timer m_progress{this};
    Timer m_completion{this};
    bool m_completed = false;

    // The cover owns the other widgets.
    QPointer<Cover> m_cover;
    VideoView* m_view = nullptr;
    QPushButton* m_pause = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace platform
