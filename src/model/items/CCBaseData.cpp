/*
 * Updates an item's counters and stores the fields common to both kinds. size, bfee and bfree are
 * not stored.
 */
#include "model/items/CCBaseData.h"

#include "model/storage/Records.h"

namespace model {

void CCBaseData::updateCounter(int code, const QString& value, bool state) {
    switch (code) {
    // A play has no user flag, so state is ignored. Unknown codes change nothing.
    case TYPE_PLAY: pNum = value; break;
    case TYPE_LIKE:
        gNum = value;
        bis_like = state;
        break;
    case TYPE_DOWNLOAD:
        dNum = value;
        bis_download = state;
        break;
    case TYPE_FAV:
        fNum = value;
        bis_fav = state;
        break;
    default: break;
    }
}

void CCBaseData::save(Writer& out) const {
    // typeres goes first, so that a reader can choose the class before it calls load.
    writeFields(out, typeres, id, title, isnew, url, pic_big, pic_small, pNum, gNum, dNum, fNum, bis_like,
                bis_download, bis_fav, shareurl, desc);
}

void CCBaseData::load(Reader& in) {
    readFields(in, id, title, isnew, url, pic_big, pic_small, pNum, gNum, dNum, fNum, bis_like, bis_download,
               bis_fav, shareurl, desc);
}

} // namespace model
