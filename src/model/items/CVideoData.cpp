/*
 * Adds the video's own fields after the base's; the cloud address is not stored.
 */
#include "model/items/CVideoData.h"

#include "model/storage/Records.h"

namespace model {

QString CVideoData::getplayurl() {
    // The weak handle lets the episode go while a renewal is pending.
    return playUrl(id, url, platform::sharedFrom(this));
}

void CVideoData::save(Writer& out) const {
    CCBaseData::save(out);
    writeFields(out, time_long_head, totaltime);
}

void CVideoData::load(Reader& in) {
    CCBaseData::load(in);
    readFields(in, time_long_head, totaltime);
}

} // namespace model
