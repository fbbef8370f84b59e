/*
 * Writes and reads a coupon as seven text fields in one fixed order, which save() and load() must
 * share, and marks the list dirty when a coupon is added.
 */
#include "model/user/CVBonusData.h"

#include "model/storage/Records.h"

namespace model {

void CBonusData::save(Writer& out) const {
    writeFields(out, id, title, pic, url, nbonus, ngoods, info);
}

void CBonusData::load(Reader& in) {
    readFields(in, id, title, pic, url, nbonus, ngoods, info);
}

void CVBonusData::pushdata(CBonusData coupon) {
    bonus.push_back(std::move(coupon));
    bDirty = true;
}

} // namespace model
