/*
 * Stores courses and month headings field by field; each load must read in the order of its save.
 * The article list follows the course's own fields.
 */
#include "model/legacy/CCourseData.h"

#include "model/storage/Records.h"

namespace model {

void CCourseData::save(Writer& out) const {
    writeFields(out, id, title, status);
    sub_article.save(out);
}

void CCourseData::load(Reader& in) {
    readFields(in, id, title, status);
    sub_article.load(in);
}

void MonthTitle::save(Writer& out) const {
    writeFields(out, id, title);
}

void MonthTitle::load(Reader& in) {
    readFields(in, id, title);
}

} // namespace model
