/*
 * Plays one looping background sound and any number of named effects, and reports which kinds are
 * playing as bits. Both kinds go through load, which keeps file names inside the music folder.
 */
#include "media/audio/CSoundBase.h"

#include "baselib/values/StoragePath.h"
#include "platform/media/Sound.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace media {

CSoundBase::CSoundBase(const std::type_info& type, const char* qualifiedName)
    : CSingleton(type, qualifiedName), m_musicFolder(platform::Runtime::packagePath() + "/music") {}

void CSoundBase::playBackground(const QString& name) {
    pauseBackground();
    m_background = load(name);
    // The loop is made by starting the sound again each time it completes.
    m_background->addEventListener(platform::Event::Complete, this, [this] { m_background->play(); });
    m_background->play();
}

void CSoundBase::pauseBackground() {
    if (m_background)
        m_background->stop();
}

void CSoundBase::playEffect(const QString& name) {
    // The lookup creates an empty entry for a new name, which is then filled once and reused.
    auto& effect = m_effects[name];
    if (!effect)
        effect = load(name);
    effect->play();
}

int CSoundBase::playingTypes() const {
    const bool background = m_background && m_background->isPlaying();
    const bool effect = std::any_of(m_effects.begin(), m_effects.end(),
                                    [](const auto& entry) { return entry.second->isPlaying(); });
    // Background and effect together give 1 | 2 = 3, and silence gives 0.
    return (background ? TYPE_SOUND_BK : 0) | (effect ? TYPE_SOUND_PROGRAM : 0);
}

// A name that leads out of the folder gives a sound that stays silent.
std::shared_ptr<platform::Sound> CSoundBase::load(const QString& name) const {
    auto sound = std::make_shared<platform::Sound>();
    if (const auto path = baselib::pathInside(m_musicFolder, name))
        sound->load(*path);
    return sound;
}

} // namespace media
