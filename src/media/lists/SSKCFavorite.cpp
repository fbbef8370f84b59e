/*
 * Lists the favourites held in g_kcfavdata, with the items of all groups of a tab in one run of
 * rows. Each show asks the server for the list, and update rebuilds the rows once the data is
 * marked dirty. Playing and deleting start from an item's id and search for the group that holds
 * it.
 */
#include "media/lists/SSKCFavorite.h"

#include "media/player/SSAudioPlayer.h"
#include "media/rows/CEdSVDetailKuang.h"
#include "model/catalogues/CKCFavData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKFavGetAll.h"
#include "socket/statistics/CSKCount.h"
#include "socket/statistics/CSKStatistics.h"

namespace media {

using shell::CGlobalData;

namespace {

// The two tabs hold groups of different classes.
template <class Visit>
void withGroups(bool videos, Visit visit) {
    // Both branches are compiled whichever tab is shown, so a visitor has to accept either class
    // of group, as a generic lambda does.
    if (videos)
        visit(CGlobalData::g_kcfavdata->afavvideo);
    else
        visit(CGlobalData::g_kcfavdata->afavsound);
}

} // namespace

void SSKCFavorite::initialize() {
    MediaListScreen::initialize();
    CGlobalData::g_functions.add(this, &SSKCFavorite::update);
}

void SSKCFavorite::addedToStageHandler() {
    MediaListScreen::addedToStageHandler();
    CGlobalData::g_skfavgetall->send();
}

void SSKCFavorite::update() {
    // The order matters: while the screen is inactive the flag is not touched, so the change is
    // still there to be picked up later.
    if (isActivity() && std::exchange(CGlobalData::g_kcfavdata->bDirty, false))
        rebuild();
}

std::vector<MediaListScreen::Row> SSKCFavorite::takeRows() {
    std::vector<Row> rows;
    withGroups(isVideoTab(), [&](const auto& groups) {
        for (const auto& group : groups) {
            for (const auto& item : group->aqz) {
                rows.push_back(CMEDSVDetailKuang::instance().getKuang());
                rows.back()->setdata(item);
            }
        }
    });
    return rows;
}

void SSKCFavorite::freeRow(const Row& row) {
    CMEDSVDetailKuang::instance().freekuang(row);
}

void SSKCFavorite::switchEditMode(bool editing) {
    // The rows are brought up to date first, so that hasRows judges the current data. An empty
    // list never enters edit mode.
    rebuild();
    setEditing(editing && hasRows());
}

void SSKCFavorite::play(const QString& id) {
    if (isVideoTab()) {
        // A video is only counted here, under its group's column and type; a sound starts its
        // whole album at that item. An id that no group holds does nothing.
        if (const auto course = model::findGroupHolding(CGlobalData::g_kcfavdata->afavvideo, id))
            CGlobalData::g_skcount->send(course->columnID, course->typeID, id);
    } else if (const auto album = model::findGroupHolding(CGlobalData::g_kcfavdata->afavsound, id)) {
        SSAudioPlayer::startAlbum(album, id);
    }
}

void SSKCFavorite::deleteItems(const QStringList& ids) {
    withGroups(isVideoTab(), [&](const auto& groups) {
        for (const QString& id : ids) {
            const auto group = model::findGroupHolding(groups, id);
            if (!group)
                continue;
            // The removed item is still needed: its flag and its count are corrected after it has
            // left the group. A count of 5 becomes 4, and 0 stays 0.
            const auto item = group->removeitembyid(id);
            item->bis_fav = false;
            item->fNum = countedDown(item->fNum);
            CGlobalData::g_skstatistics->favsend(group->typeID, statisticsKind(), id);
        }
    });
}

} // namespace media
