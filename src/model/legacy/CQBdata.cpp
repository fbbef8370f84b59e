/*
 * Copies, stores and looks up episodes, whose media address sits in urlphone_file. That address is
 * the key for setting a picture, while the list itself accepts duplicates.
 */
#include "model/legacy/CQBdata.h"

#include "model/storage/Records.h"

namespace model {

// Fields not named here take their defaults, among them content1, size, totaltime and savePath. A
// new field is left out of copies until it is added, in the order of declaration.
CQBdata CQBdata::clone() const {
    return {.id = id,
            .title = title,
            .content = content,
            .pic = pic,
            .desc = desc,
            .pNum = pNum,
            .dNum = dNum,
            .gNum = gNum,
            .urlphone_file = urlphone_file,
            .time_long_head = time_long_head,
            .year = year,
            .month = month,
            .bis_like = bis_like,
            .sharetype = sharetype};
}

bool CQBdata::storable(const CQBdata& item) {
    return allFit(item.id, item.pic, item.urlphone_file);
}

void CQBdata::save(Writer& out) const {
    // The order must match load. szbackid, shareurl, sharetype and savePath are not stored.
    writeFields(out, id, title, content, content1, pic, desc, pNum, dNum, gNum, urlphone_file, time_long_head,
                bis_like, year, month, size, dujia, totaltime, isnew);
}

void CQBdata::load(Reader& in) {
    readFields(in, id, title, content, content1, pic, desc, pNum, dNum, gNum, urlphone_file, time_long_head,
               bis_like, year, month, size, dujia, totaltime, isnew);
}

void CQBLYData::pushdata(CQBdata item) {
    aqbly.push_back(std::move(item));
    bDirty = true;
}

void CQBLYData::updateSaveFile(const QString& url, const QString& picture) {
    const auto item =
        std::find_if(aqbly.begin(), aqbly.end(), [&](const CQBdata& held) { return held.url() == url; });
    // An unknown address is ignored.
    if (item != aqbly.end())
        item->pic = picture;
}

std::vector<CQBLYData::Media> CQBLYData::getdata() const {
    std::vector<Media> entries;
    for (const CQBdata& item : aqbly)
        entries.push_back({item.url(), item.pic});
    return entries;
}

void CQBLYData::save(Writer& out) const {
    writeRecords(out, aqbly, CQBdata::storable);
}

void CQBLYData::load(Reader& in) {
    // Replaces the held list and leaves bDirty alone, unlike pushdata.
    aqbly = readRecords<CQBdata>(in);
}

} // namespace model
