/*
 * Wraps one Playback at a time and turns its callbacks into events. Loading replaces the Playback
 * and hands it the stored volume, so a volume set earlier carries over to the new source. Without
 * a Playback, times and counts are 0, and playing or stopping does nothing.
 */
#include "platform/media/Sound.h"

#include "platform/media/Playback.h"

#include <algorithm>

namespace platform {

Sound::Sound() = default;

Sound::~Sound() = default;

void Sound::load(const QString& source) {
    close();
    m_playback = std::make_shared<Playback>(source);
    m_playback->setVolume(m_volume);
    m_playback->onProgress = guard(this, [this] { dispatchEventWith(Progress); });
    m_playback->onEnded = guard(this, [this] { dispatchEventWith(Event::Complete); });
    m_playback->onFailed = guard(this, [this] { dispatchEventWith(Event::Failed); });
}

void Sound::close() {
    stop();
    m_playback = nullptr;
}

void Sound::play(double position) {
    constexpr double Longest = 1e12;
    if (!m_playback)
        return;
    // Capped before rounding, since a huge double does not fit in qint64. Negative numbers and NaN
    // fail the comparison and start at 0.
    m_playback->seek(position > 0 ? qRound64(std::min(position, Longest)) : 0);
    m_playback->play();
}

void Sound::stop() {
    if (m_playback)
        m_playback->pause();
}

bool Sound::isPlaying() const {
    return m_playback && m_playback->isPlaying();
}

double Sound::position() const {
    return m_playback ? m_playback->position() : 0;
}

double Sound::length() const {
    return m_playback ? m_playback->duration() : 0;
}

qint64 Sound::bytesLoaded() const {
    return m_playback && m_playback->isSeekable() ? bytesTotal() : 0;
}

// The size that a stream of 128 kbit/s would have; callers only ever compare the two counts.
qint64 Sound::bytesTotal() const {
    // 128000 bits a second / 8 / 1000 = 16, so 2000 ms count as 32000 bytes.
    constexpr qint64 BytesPerMillisecond = 16;
    return m_playback ? m_playback->duration() * BytesPerMillisecond : 0;
}

double Sound::volume() const {
    return m_volume;
}

void Sound::setVolume(double volume) {
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_playback)
        m_playback->setVolume(m_volume);
}

} // namespace platform
