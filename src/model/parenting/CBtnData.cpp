/*
 * Stores a button as picture, name and type id; one whose picture or type id is too long is not
 * storable.
 */
#include "model/parenting/CBtnData.h"

#include "model/storage/Records.h"

namespace model {

bool CBtnData::storable(const CBtnData& button) {
    return allFit(button.pic, button.type_id);
}

void CBtnData::save(Writer& out) const {
    writeFields(out, pic, name, type_id);
}

void CBtnData::load(Reader& in) {
    readFields(in, pic, name, type_id);
}

} // namespace model
