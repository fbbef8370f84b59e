#pragma once

// The catalogue of audio albums (MMDT is "mengmeng diantai", the children's radio).

#include "model/catalogues/Catalogue.h"

namespace model {

class CKCMMDTData : public Catalogue<CGSoundData> {
public:
    SoundGroupPtr searchGSDbyid(const QString& id) const { return findGroupHolding(groups, id); }

    Groups<CGSoundData>& ammdt = groups;
};

} // namespace model
