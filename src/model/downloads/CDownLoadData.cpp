/*
 * Keeps sounds and videos in two lists and treats an item's id as the key within each. New records
 * enter through the add methods, and stored ones through load, which applies the same kind and id
 * rules without a trace. Lookups run through find, which reads record->data, so each record in the
 * lists must have an item. save and load use one order: sounds, videos, then the count.
 */
#include "model/downloads/CDownLoadData.h"

#include "baselib/values/StoragePath.h"
#include "model/catalogues/CGSoundData.h"
#include "model/storage/Records.h"
#include "platform/core/Trace.h"

#include <QSet>

namespace model {

namespace {

using Downloads = std::vector<DownloadPtr>;

DownloadPtr find(const Downloads& list, const QString& id) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const DownloadPtr& record) { return record->data->id == id; });
    return found == list.end() ? nullptr : *found;
}

// Refuses a known id silently, before the kind is looked at; a missing item or one of the other
// kind is also traced. Only the given list is searched.
bool add(Downloads& list, int kind, CDLData record, const char* wrongKind) {
    if (record.data && find(list, record.data->id))
        return false;
    if (!record.data || record.data->typeres != kind) {
        platform::trace(wrongKind);
        return false;
    }
    list.push_back(std::make_shared<CDLData>(std::move(record)));
    return true;
}

// savePath stays empty here, since no file exists until the download starts.
CDLData waitingRecord(const ItemPtr& item, double time, const QString& typeId) {
    CDLData record;
    record.state = CDLData::Waiting;
    record.data = item;
    record.savetime = time;
    record.type_id = typeId;
    return record;
}

// The texts are checked before the first write, so a refused record leaves nothing half written in
// the output.
bool writeRecord(Writer& out, const DownloadPtr& record) {
    const CCBaseData& item = *record->data;
    if (!allFit(item.id, item.url, item.pic_big, item.pic_small, item.shareurl, record->savePath,
                record->type_id))
        return false;
    record->save(out);
    return true;
}

void readList(Reader& in, Downloads& list, int kind, baselib::PathsInside& inStorage) {
    // Seeded from the list, so records already there win over stored ones with the same id, and
    // the first of two stored duplicates is kept.
    QSet<QString> ids;
    for (const DownloadPtr& record : list)
        ids.insert(record->data->id);
    readEachRecord<CDLData>(in, [&](CDLData&& record) {
        if (record.data->typeres != kind || ids.contains(record.data->id))
            return;
        ids.insert(record.data->id);
        // Removing the download deletes this file.
        if (!inStorage(record.savePath))
            record.savePath.clear();
        list.push_back(std::make_shared<CDLData>(std::move(record)));
    });
}

} // namespace

CDownLoadData::CDownLoadData() : gsd(std::make_shared<CGSoundData>()) {}

bool CDownLoadData::addDLMMData(const ItemPtr& item, double time, const QString& typeId) {
    return add(asounddata, CCBaseData::TYPE_SOUND, waitingRecord(item, time, typeId),
               "[error:addDLMMData]添加了非音频的数据。");
}

bool CDownLoadData::addDLKCData(const ItemPtr& item, double time, const QString& typeId) {
    return add(aybdata, CCBaseData::TYPE_VIDEO, waitingRecord(item, time, typeId),
               "[error:addDLKCData]添加了非视频的数据。");
}

// The id and the record pointer are copies, because item may refer to the data of the very record
// that is erased.
void CDownLoadData::removeData(const ItemPtr& item) {
    if (const auto sound = find(asounddata, item->id))
        std::erase(asounddata, sound);
    else
        std::erase_if(aybdata, [id = item->id](const DownloadPtr& record) { return record->data->id == id; });
}

bool CDownLoadData::IsExistData(const QString& id) const {
    return find(aybdata, id) || find(asounddata, id);
}

void CDownLoadData::updatesynchronize(const ItemPtr& fresh) {
    const auto record = find(fresh->isVideo() ? aybdata : asounddata, fresh->id);
    // The flag must be taken from the old object before the record lets go of it on the next step.
    // An item without a record is marked as not downloaded.
    fresh->bis_download = record && record->data->bis_download;
    if (record)
        record->data = fresh;
}

void CDownLoadData::save(Writer& out) const {
    writeList(out, asounddata, writeRecord);
    writeList(out, aybdata, writeRecord);
    // Goes through ncount() and not the field, so that two empty lists store 0.
    out.writeInt(ncount());
}

void CDownLoadData::load(Reader& in) {
    baselib::PathsInside inStorage = baselib::PathsInside::storage();
    readList(in, asounddata, CCBaseData::TYPE_SOUND, inStorage);
    readList(in, aybdata, CCBaseData::TYPE_VIDEO, inStorage);
    readField(in, m_ncount);
}

} // namespace model
