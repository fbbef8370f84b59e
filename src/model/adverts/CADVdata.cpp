/*
 * Stores seven fields and the play count; load() must name them in the order of save(), and
 * category, id and column are left out.
 */
#include "model/adverts/CADVdata.h"

#include "model/storage/Records.h"

namespace model {

void CADVdata::save(Writer& out) const {
    writeFields(out, title, url, pic, type_id, pnum, type_f1, type_f2, type_f3);
}

void CADVdata::load(Reader& in) {
    readFields(in, title, url, pic, type_id, pnum, type_f1, type_f2, type_f3);
}

} // namespace model
