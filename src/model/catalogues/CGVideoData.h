#pragma once

// A video course: a group of episodes.

#include "model/catalogues/Group.h"
#include "model/items/CVideoData.h"

namespace model {

class CGVideoData : public Group<CVideoData> {
public:
    void setdata(const QString& type, const QString& name, const QString& cover, const QString& column,
                 bool cartoon = false);

    // A new group of the same item objects, without those that are not free to play.
    VideoGroupPtr clonewithfree() const { return freeCopy(*this); }

    // Stores a counter and flag from a reply. The caller redraws what it shows.
    void updatetype(int code, const QString& value, bool state, const QString& id);

    bool bis_cartoon = false;
};

} // namespace model
