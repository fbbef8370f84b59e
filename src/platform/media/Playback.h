#pragma once

// One source in one Qt player, for Sound and the video player. It remembers a start position until the source
// can be sought in. Its callbacks come on a later turn, and none after it is destroyed.

#include "platform/core/Object.h"

#include <QPointer>

#include <optional>

class QMediaPlayer;
class QVideoSink;

namespace platform {

class Playback : public Object {
public:
    explicit Playback(const QString& source, QVideoSink* picture = nullptr);
    ~Playback() override;

    void play();
    void pause();
    bool isPlaying() const { return m_playing; }

    // Milliseconds.
    void seek(qint64 position);
    qint64 position() const;
    qint64 duration() const;
    bool isSeekable() const;

    void setVolume(double volume);

    // The duration or the seekability has changed.
    std::function<void()> onProgress;
    std::function<void()> onEnded;
    std::function<void()> onFailed;

private:
    void notify(std::function<void()> Playback::*callback);
    void onStatus();
    void fail();
    void apply();

    QPointer<QMediaPlayer> m_player;
    std::optional<qint64> m_pendingSeek;
    bool m_playing = false;
    bool m_loaded = false;
    bool m_failed = false;
};

} // namespace platform
