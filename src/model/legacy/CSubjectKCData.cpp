/*
 * Keeps the tabs' buttons, tiles and new marks, of which only the buttons reach the save file;
 * loading replaces the buttons with the complete records read, up to any damage.
 */
#include "model/legacy/CSubjectKCData.h"

#include "model/storage/Records.h"
#include "platform/core/Trace.h"

namespace model {

void CSubjectArea::save(Writer& out) const {
    CCIdata::save(out);
    writeField(out, info);
}

void CSubjectArea::load(Reader& in) {
    CCIdata::load(in);
    readField(in, info);
}

void CSubjectKCData::clearData() {
    abtn.clear();
    asubjectitem.clear();
    bDirty = true;
}

bool CSubjectKCData::isNew(int tab) const {
    return tab >= 0 && tab < std::ssize(aflag) && aflag[static_cast<std::size_t>(tab)];
}

void CSubjectKCData::setNew(int tab, bool marked) {
    if (tab < 0)
        return;
    const auto position = static_cast<std::size_t>(tab);
    // The list grows but never shrinks, and the gap is filled with false: marking tab 3 in an
    // empty list gives four entries, the first three unmarked.
    aflag.resize(std::max(aflag.size(), position + 1));
    aflag[position] = marked;
}

void CSubjectKCData::save(Writer& out) const {
    writeRecords(out, abtn, CBtnData::storable);
}

void CSubjectKCData::load(Reader& in) {
    abtn = readRecords<CBtnData>(in);
    if (!in.ok())
        platform::trace("CSubjectKC BTN load is Error!");
    platform::trace("CSubjectKC BTN is ok!");
}

} // namespace model
