#pragma once

// Plays one audio source, a file or a stream. It raises Progress when the length or the loaded part becomes
// known, Event::Complete at the end of playback and Event::Failed once for a source that cannot be played;
// always on a later turn. Times are milliseconds of real time: tests cannot move them.

#include "platform/core/EventDispatcher.h"

namespace platform {

class Sound : public EventDispatcher {
public:
    static constexpr const char* Progress = "progress";

    Sound();
    ~Sound() override;

    // An http, https or file address, or an absolute path. The earlier source reports nothing more.
    void load(const QString& source);
    void close();

    // It may be called before the source has loaded.
    void play(double position = 0);

    // The position stays where it is.
    void stop();
    bool isPlaying() const;

    double position() const;

    // 0 until it is known.
    double length() const;

    // The player does not count bytes: these are 0 at first, and equal once the source can be sought in.
    qint64 bytesLoaded() const;
    qint64 bytesTotal() const;

    double volume() const;
    void setVolume(double volume);

private:
    std::shared_ptr<class Playback> m_playback;
    double m_volume = 1;
};

} // namespace platform
