#pragma once

// The base of the audio engine: a background loop and short effects, both named by their file in the
// package's folder "music". An effect is loaded once and kept.

#include "baselib/core/CSingleton.h"

#include <map>

namespace platform {
class Sound;
}

namespace media {

class CSoundBase : public baselib::CSingleton {
public:
    enum SoundType { TYPE_SOUND_BK = 1, TYPE_SOUND_PROGRAM = 2, TYPE_SOUND_MUSIC = 4 };

    void playBackground(const QString& name);
    void pauseBackground();
    void playEffect(const QString& name);

    // The SoundType bits of what is playing.
    virtual int playingTypes() const;

protected:
    CSoundBase(const std::type_info& type, const char* qualifiedName);

    QString m_musicFolder;

private:
    std::shared_ptr<platform::Sound> load(const QString& name) const;

    std::shared_ptr<platform::Sound> m_background;
    std::map<QString, std::shared_ptr<platform::Sound>> m_effects;
};

} // namespace media
