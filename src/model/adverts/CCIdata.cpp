/*
 * Stores a link as seven strings, which load() must read in the order that save() wrote them.
 */
#include "model/adverts/CCIdata.h"

#include "model/storage/Records.h"

namespace model {

void CCIdata::save(Writer& out) const {
    writeFields(out, title, url, pic, type_id, type_f1, type_f2, type_f3);
}

void CCIdata::load(Reader& in) {
    readFields(in, title, url, pic, type_id, type_f1, type_f2, type_f3);
}

} // namespace model
