#pragma once

// One video episode.

#include "model/items/CCBaseData.h"
#include "model/items/CloudAddress.h"

namespace model {

class CVideoData : public CCBaseData, public CloudAddress {
public:
    CVideoData() : CCBaseData(TYPE_VIDEO) {}

    // What to play when there is no local copy. An expired cloud address is renewed for the next play.
    QString getplayurl();

    void save(Writer& out) const override;
    void load(Reader& in) override;

    // The length of the opening, which the player can skip.
    QString time_long_head;
};

} // namespace model
