/*
 * Builds an item's storage path, marks its download complete and stores its record; load() must
 * read the fields in the order save() writes them.
 */
#include "model/downloads/CDLData.h"

#include "baselib/values/Numbers.h"
#include "baselib/values/StoragePath.h"
#include "model/constants/CMacro.h"
#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "model/storage/Records.h"

namespace model {

QString CDLData::pathFor(const CCBaseData& item) {
    return CMacro::SAVE_QBLY + baselib::fileNamePart(item.id) + (item.isVideo() ? ".mp4" : ".mp3");
}

void CDLData::callback() {
    state = Complete;
    ep = nullptr;
}

void CDLData::save(Writer& out) const {
    out.writeInt(state);
    data->save(out);
    out.writeText(savePath);
    out.writeUInt(baselib::wrapToUint32(savetime));
    out.writeText(type_id);
}

void CDLData::load(Reader& in) {
    state = in.readInt();
    // No transfer is running after a load, so a record saved mid-download returns as waiting.
    if (state == Downloading)
        state = Waiting;

    // This kind number is the first value data->save() wrote; it picks the class before
    // data->load() reads the rest.
    if (in.readInt() == CCBaseData::TYPE_VIDEO)
        data = std::make_shared<CVideoData>();
    else
        data = std::make_shared<CSoundData>();
    data->load(in);

    savePath = in.readText();
    savetime = in.readUInt();
    type_id = in.readText();
}

} // namespace model
