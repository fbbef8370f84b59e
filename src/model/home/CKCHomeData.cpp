/*
 * Turns the home reply's sound and video areas into two recommendation groups. Each area doubles
 * as a to-do list: it stays filled while its catalogues are empty, so that a later call can
 * rebuild the group, and is emptied once the group holds catalogue objects. After that, calls
 * return early and leave the group alone.
 */
#include "model/home/CKCHomeData.h"

#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/catalogues/Lookup.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

using shell::CGlobalData;

namespace {

// Builds a stand-alone sound for use before the catalogue arrives. Its flags and counters are not
// those of the catalogue's object.
SoundPtr soundFrom(const CFAVadvdata& record) {
    auto sound = std::make_shared<CSoundData>(record.totaltime);
    sound->id = record.id;
    sound->title = record.title;
    sound->url = record.url;
    sound->pic_big = sound->pic_small = sound->pic_small2 = record.pic;
    sound->pNum = record.pnum;
    sound->bis_fav = record.bFav;
    sound->shareurl = record.shareurl;
    return sound;
}

} // namespace

CKCHomeData::CKCHomeData()
    : recommendsd(std::make_shared<CGSoundData>()), recommendvd(std::make_shared<CGVideoData>()) {}

void CKCHomeData::clean() {
    vdarea.reset();
    adv.reset();
    avderea.clear();
    asubbjectarea.clear();
    asoundarea.clear();
    avideoarea.clear();
}

void CKCHomeData::updaterecommenddata() {
    recommendSounds();
    recommendVideos();
}

void CKCHomeData::recommendSounds() {
    if (asoundarea.empty())
        return;
    recommendsd->clean();
    recommendsd->title = "精选推荐";

    const CKCMMDTData& catalogue = *CGlobalData::g_kcmmdtdata;
    const bool loaded = !catalogue.ammdt.empty();
    for (const auto& record : asoundarea) {
        // Once the catalogue is loaded, an id that it does not know is dropped and not built from
        // the reply.
        if (auto sound = loaded ? catalogue.searchid(record->id) : soundFrom(*record))
            recommendsd->aqz.push_back(std::move(sound));
    }
    if (loaded)
        asoundarea.clear();
}

void CKCHomeData::recommendVideos() {
    if (avideoarea.empty())
        return;
    recommendvd->clean();
    recommendvd->title = "精选视频";

    // Both catalogues must have entries before the switch; until then the group shares the reply's
    // own objects and the area is kept.
    if (CGlobalData::g_kcthemedata->atheme.empty() || CGlobalData::g_kcfamilydata->aqzly.empty()) {
        recommendvd->aqz = avideoarea;
        return;
    }
    for (const VideoPtr& own : avideoarea) {
        if (auto shared = findVideo(own->id))
            recommendvd->aqz.push_back(std::move(shared));
    }
    avideoarea.clear();
}

void CKCHomeData::updateavideoarea() {
    // Without a featured video, or with one that the catalogues do not know, nothing changes.
    if (const auto episode = vdarea ? findVideo(vdarea->id) : nullptr) {
        vdarea->bFav = episode->bis_fav;
        vdarea->fav_amount = episode->fNum;
    }
}

} // namespace model
