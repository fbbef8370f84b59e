#pragma once

// The purchasable courses that have been loaded: the latest group of each type id.

#include "model/catalogues/Catalogue.h"

namespace model {

class CBuyerOneData : public CDataBase {
public:
    void pushVideo(const VideoGroupPtr& group);
    void pushSound(const SoundGroupPtr& group);
    void clean();

    VideoPtr searchVideoid(const QString& id) const { return findItem(aqzly, id); }
    SoundPtr searchid(const QString& id) const { return findItem(ammdt, id); }
    SoundGroupPtr searchGSDbyid(const QString& id) const { return findGroupHolding(ammdt, id); }
    VideoGroupPtr searchvideotypeid(const QString& type) const { return findGroupOfType(aqzly, type); }
    SoundGroupPtr searchsoundtypeid(const QString& type) const { return findGroupOfType(ammdt, type); }

    Groups<CGVideoData> aqzly;
    Groups<CGSoundData> ammdt;
};

} // namespace model
