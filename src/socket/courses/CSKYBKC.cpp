/*
 * Fills the shared course home from one reply, area by area. One template reads the fields that
 * the adverts have in common, and a small function for each kind adds its own; the last area holds
 * plain videos instead of adverts. A success starts a chain in which each load sends the next: the
 * audio catalogue, the video catalogues, their flags and the favourites.
 */
#include "socket/courses/CSKYBKC.h"

#include "model/adverts/CADVdata.h"
#include "model/constants/CADVMacro.h"
#include "model/home/CKCHomeData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKMMDT.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using model::CADVMacro;
using shell::CGlobalData;

namespace {

template <class Advert>
std::shared_ptr<Advert> advertFrom(const Record& record, const QString& column) {
    auto advert = std::make_shared<Advert>();
    advert->title = record.text("name");
    advert->url = record.text("link_url");
    advert->pic = record.text("image_name1");
    advert->type_id = record.text("type_id");
    advert->id = record.text("id");
    advert->column = column;
    return advert;
}

std::shared_ptr<model::CVDadvdata> carouselPageFrom(const Record& record) {
    auto page = advertFrom<model::CVDadvdata>(record, CADVMacro::TYPEHOME_VIDEO);
    page->fav_amount = record.text("fav_amount");
    page->bFav = record.flag("user_isfav");
    page->time_long_head = record.text("time_long_head");
    page->setCloudAddress(record.text("baidu_path_url"), record.text("baidu_time_exp"));
    return page;
}

std::shared_ptr<model::CADVdata> stripFrom(const Record& record) {
    // The strip gets an empty column, while the other adverts carry a constant for their area.
    auto strip = advertFrom<model::CADVdata>(record, {});
    strip->type_f1 = record.text("ap_f1");
    strip->type_f2 = record.text("ap_f2");
    return strip;
}

std::shared_ptr<model::CFAVadvdata> subjectTileFrom(const Record& record) {
    auto tile = advertFrom<model::CFAVadvdata>(record, CADVMacro::TYPEHOME_MULU);
    // The template has just copied link_url; a subject tile drops it again and keeps its share
    // address.
    tile->url.clear();
    tile->totaltime = record.text("timelong");
    tile->shareurl = record.text("shareurl");
    tile->type_f1 = record.text("ap_f1");
    return tile;
}

std::shared_ptr<model::CFAVadvdata> soundTileFrom(const Record& record) {
    auto tile = advertFrom<model::CFAVadvdata>(record, CADVMacro::TYPEHOME_SOUND);
    tile->pnum = record.text("play_amount");
    // The length has another key here than on a subject tile: time_long, not timelong.
    tile->totaltime = record.text("time_long");
    tile->shareurl = record.text("shareurl");
    tile->category = record.text("type_name");
    tile->fav_amount = record.text("fav_amount");
    tile->bFav = record.flag("user_isfav");
    return tile;
}

void fillHome(const Reply& reply) {
    model::CKCHomeData& home = *CGlobalData::g_kchome;
    home.setDirty(true);
    home.clean();
    for (const Record& record : reply.records("top_area"))
        home.avderea.push_back(carouselPageFrom(record));
    // Only the last record counts: of three, the third becomes the strip. With none, adv is not
    // assigned here.
    if (const auto strips = reply.record("recommend_area").records("insert_focus"); !strips.empty())
        home.adv = stripFrom(strips.back());
    for (const Record& record : reply.records("center_area"))
        home.asubbjectarea.push_back(subjectTileFrom(record));
    for (const Record& record : reply.records("bottom_area"))
        home.asoundarea.push_back(soundTileFrom(record));
    // Read by the same function as the catalogue episodes, so a change of keys there reaches the
    // home too.
    for (const Record& record : reply.records("bottom_area_bottom"))
        home.avideoarea.push_back(videoFrom(record));

    CGlobalData::update();
    // Sent last, so the home is complete before the next load starts. A failed or refused home
    // load doesn't get here, and the catalogues are then not requested from this chain.
    CGlobalData::g_skmmdt->send();
}

} // namespace

void CSKYBKC::send() {
    get(Query::plain(script::Course, "latest_recommend"),
        {.logLine = SendComplete, .setsUserType = true, .onSuccess = fillHome, .onRefused = alertRefusal});
}

} // namespace sockets
