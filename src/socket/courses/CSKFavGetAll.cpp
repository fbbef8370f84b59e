/*
 * Rebuilds the user's favourites as groups whose items are looked up in the loaded catalogues, by
 * type id first and item id second. Video records are matched through the course lookup, audio
 * records through the audio catalogue. Whatever can't be found is traced and left out, and the
 * rest of the reply is still used.
 */
#include "socket/courses/CSKFavGetAll.h"

#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCFavData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/catalogues/Lookup.h"
#include "model/constants/CADVMacro.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// The first text is traced when no group has the type id, the second when the group exists but
// lacks the item.
struct Complaints {
    const char* missingGroup;
    const char* missingItem;
};

constexpr Complaints VideoComplaints{"数据表中没有找到视频收藏的数据typeid出错",
                                     "数据表中没有找到视频收藏的数据 ID 出错"};
constexpr Complaints SoundComplaints{"数据表中typeid的数据 出错", "数据表中没有找到音频收藏的数据 ID 出错"};

// `source` is the catalogue's group of the same type id, or null.
template <class Group>
std::shared_ptr<Group> favouritesFrom(const Record& record, const std::shared_ptr<Group>& source,
                                      const Complaints& complaints, const TextCallback& complain) {
    // A new group, so the source keeps its own list and only lends its items.
    auto favourites = groupFrom<Group>(record, model::CADVMacro::TYPEKCSC);
    for (const Record& entry : record.records("sub_resouces")) {
        // A null source fails each entry in turn: a record with three entries and no matching
        // course gives an empty group and three traces.
        if (const auto item = source ? source->searchid(entry.text("id")) : nullptr)
            favourites->aqz.push_back(item);
        else
            complain(source ? complaints.missingItem : complaints.missingGroup);
    }
    return favourites;
}

} // namespace

void CSKFavGetAll::send() {
    // The lookups need these catalogues; without them the reply would replace the favourites with
    // empty groups.
    if (CGlobalData::g_kcfamilydata->aqzly.empty() || CGlobalData::g_kcthemedata->atheme.empty() ||
        CGlobalData::g_kcmmdtdata->ammdt.empty())
        return;
    get(Query::plain(script::Course, "fav_data_getall"),
        {.timed = false,
         .logLine = SendComplete,
         .setsUserType = true,
         .onSuccess = [this](const Reply& reply) { apply(reply); }});
}

void CSKFavGetAll::apply(const Reply& reply) {
    model::CKCFavData& favourites = *CGlobalData::g_kcfavdata;
    favourites.clean();
    favourites.setDirty(true);

    const TextCallback complain = [this](const QString& text) { trace(text); };
    for (const Record& record : reply.records("videoFavData")) {
        const auto course = model::findCourse(record.text("typeId"));
        // Pushed even when none of the entries was found, so the list can hold groups without
        // items.
        favourites.afavvideo.push_back(favouritesFrom(record, course, VideoComplaints, complain));
    }
    for (const Record& record : reply.records("radioFavData")) {
        const auto album = CGlobalData::g_kcmmdtdata->searchtypeid(record.text("typeId"));
        favourites.afavsound.push_back(favouritesFrom(record, album, SoundComplaints, complain));
    }
    CGlobalData::update();
}

} // namespace sockets
