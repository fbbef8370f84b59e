/*
 * Reads videos and sounds from reply records, with one helper for the fields that both kinds
 * share, and lays the user's flags on items that already exist. The flags come in a separate reply
 * keyed by item id, so the items must be built first and are then updated in place.
 */
#include "socket/courses/ItemRecords.h"

#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "shell/hubs/CGlobalData.h"

namespace sockets {
namespace {

void readCommonFields(model::CCBaseData& item, const Record& record) {
    item.id = record.text("id");
    item.title = record.text("title");
    item.isnew = record.text("is_new");
    item.url = record.text("phone_path_file");
    item.pic_big = record.text("thumb_path_file2");
    item.pNum = record.text("play_amount");
    item.gNum = record.text("like_amount");
    item.dNum = record.text("download_amount");
    item.fNum = record.text("fav_amount");
    item.shareurl = record.text("shareUrl");
    item.desc = record.text("description");
}

} // namespace

model::VideoPtr videoFrom(const Record& record) {
    auto video = std::make_shared<model::CVideoData>();
    readCommonFields(*video, record);
    video->pic_small = record.text("thumb_path_file3");
    video->baidu_url = record.text("baidu_path_url");
    // An expiry that comes as a text counts as passed, so the first play asks for a fresh address.
    video->baidu_time_exp = record.value("baidu_time_exp").toDouble();
    video->time_long_head = record.text("time_long_head");
    return video;
}

model::SoundPtr soundFrom(const Record& record) {
    auto sound = std::make_shared<model::CSoundData>(record.text("time_long"));
    readCommonFields(*sound, record);
    // The kinds differ in their small picture: a sound takes thumb_path_file and keeps
    // thumb_path_file3 as a second one, while a video has thumb_path_file3 alone.
    sound->pic_small = record.text("thumb_path_file");
    sound->pic_small2 = record.text("thumb_path_file3");
    sound->show_arrow = record.isOne("show_arrow");
    return sound;
}

void applyUserFlags(const model::ItemPtr& item, const Record& flags) {
    // An item without an entry keeps its flags and its isnew. With an entry, all three are
    // overwritten.
    if (flags.value(item->id).isObject()) {
        const Record entry = flags.record(item->id);
        item->bis_like = entry.flag("user_islike");
        item->bis_fav = entry.flag("user_isfav");
        item->isnew = entry.text("is_new");
    }
    // Stands outside the condition, so the download list gets the item with or without an entry.
    shell::CGlobalData::g_dldata->updatesynchronize(item);
}

} // namespace sockets
