/*
 * Keeps two lists of course copies, with ids unique within each list but not across them. save and
 * load handle sounds first, then videos.
 */
#include "model/legacy/CFavDLData.h"

#include "baselib/values/Numbers.h"
#include "model/storage/Records.h"

namespace model {

namespace {

// The id is captured by value, since the caller's text may lie in a record that an erase moves or
// destroys.
auto hasId(const QString& id) {
    return [id](const CDLCourse& record) { return record.data.id == id; };
}

bool holds(const std::vector<CDLCourse>& list, const QString& id) {
    return std::any_of(list.begin(), list.end(), hasId(id));
}

bool add(std::vector<CDLCourse>& list, const CQBdata& item, double time) {
    if (holds(list, item.id))
        return false;
    list.push_back({item, time});
    return true;
}

} // namespace

void CDLCourse::save(Writer& out) const {
    data.save(out);
    // The time is stored as 32 unsigned bits, so a larger value comes back wrapped. The selection
    // and edit flags are not stored.
    out.writeUInt(baselib::wrapToUint32(savetime));
}

void CDLCourse::load(Reader& in) {
    data.load(in);
    savetime = in.readUInt();
}

bool CFavDLData::addDLMMData(const CQBdata& item, double time) {
    return add(asounddata, item, time);
}

bool CFavDLData::addDLVideoData(const CQBdata& item, double time) {
    return add(aybdata, item, time);
}

void CFavDLData::removeData(const CQBdata& item) {
    // Sounds come first: an id in both lists loses only its sound, and a second call removes the
    // video.
    std::erase_if(holds(asounddata, item.id) ? asounddata : aybdata, hasId(item.id));
}

bool CFavDLData::IsExistData(const QString& id) const {
    return holds(aybdata, id) || holds(asounddata, id);
}

void CFavDLData::save(Writer& out) const {
    const auto storable = [](const CDLCourse& record) { return CQBdata::storable(record.data); };
    writeRecords(out, asounddata, storable);
    writeRecords(out, aybdata, storable);
}

void CFavDLData::load(Reader& in) {
    asounddata = readRecords<CDLCourse>(in);
    aybdata = readRecords<CDLCourse>(in);
}

} // namespace model
