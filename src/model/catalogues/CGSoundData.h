#pragma once

// An audio album: a group of tracks. The audio engine plays from one.

#include "model/catalogues/Group.h"
#include "model/items/CSoundData.h"

namespace model {

class CGSoundData : public Group<CSoundData> {
public:
    // A new group of the same item objects, without those that are not free to play.
    SoundGroupPtr clonewithfree() const { return freeCopy(*this); }

    // Stores a counter and flag from a reply. The caller redraws what it shows.
    void updatetype(int code, const QString& value, bool state, const QString& id);
};

} // namespace model
