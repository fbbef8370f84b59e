/*
 * Formats the duration and stores the sound's own fields after the base's. pic_small2 is not
 * stored.
 */
#include "model/items/CSoundData.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "model/storage/Records.h"

namespace model {

CSoundData::CSoundData(const QString& duration) : CCBaseData(TYPE_SOUND) {
    // "125" gives "02:05" and "3725" gives "62:05", as hours are not split off. Negative values
    // become 0.
    const int seconds = std::max(0, baselib::toInt(baselib::parseNumber(duration)));
    totaltime = baselib::paddedText(seconds / 60) + ':' + baselib::paddedText(seconds % 60);
}

void CSoundData::save(Writer& out) const {
    CCBaseData::save(out);
    writeFields(out, show_arrow, totaltime);
}

void CSoundData::load(Reader& in) {
    CCBaseData::load(in);
    readFields(in, show_arrow, totaltime);
}

} // namespace model
