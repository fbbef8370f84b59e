/*
 * Turns each report into a query to the server, and the reply into a toast, a callback or both.
 * The item logs start with logQuery, which names the action and the user, and aboutItem then adds
 * the item, the token and the device. Plays, likes and play counts go out through get, while
 * downloads, removals and favourites hand enqueue a function that builds their query.
 */
#include "socket/statistics/StatisticsLogs.h"

#include "model/items/CCBaseData.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using model::CCBaseData;
using shell::CGlobalData;

namespace {

Query logQuery(const char* action) {
    return Query(script::Course, action).uid();
}

Query aboutItem(Query query, const QString& kind, const QString& itemId) {
    return query.add("type_id", kind).add("item_id", itemId).token().deviceId();
}

// Shared by the play and its points. Both report TYPE_PLAY, so the code does not tell a callback
// which of the two it hears from.
Handling playHandling(PlayCallback callback) {
    const auto report = [callback = std::move(callback)](const Reply& reply) {
        notify(callback, CCBaseData::TYPE_PLAY, reply.text("play_amount"), reply.text("item_id"));
        toast(reply.text("prompt"));
    };
    return {.setsUserType = true, .onSuccess = report};
}

// The state passed on is the caller's downloaded, not a field of the reply: true from the download
// log, false from the removal log. Likes and favourites read theirs from the reply's flag.
Handling downloadHandling(ItemCallback callback, bool downloaded) {
    const auto report = [callback = std::move(callback), downloaded](const Reply& reply) {
        notify(callback, CCBaseData::TYPE_DOWNLOAD, reply.text("download_amount"), reply.text("item_id"),
               downloaded);
    };
    return {.setsUserType = true, .onSuccess = report};
}

} // namespace

// Nothing reads this reply, so it may come without content.
void CAdvLog::send() {
    get(Query(script::Index, "closeBoxPrompt").uid().token(), {.needsContent = false});
}

void CPlayLogbyTypeid::send(const QString& typeId, PlayCountsCallback callback) {
    const auto report = [callback = std::move(callback)](const Reply& reply) {
        std::vector<PlayCount> counts;
        // An empty list still reaches the callback, as an empty vector.
        for (const Record& entry : Record::listOf(reply.content()))
            counts.push_back({entry.text("id"), entry.text("play_amount")});
        notify(callback, counts);
    };
    get(Query(script::Course, "classified_playamount").add("type_id", typeId).token(), {.onSuccess = report});
}

void CPlaylog::send(const QString& kind, const QString& itemId, PlayCallback callback) {
    get(aboutItem(logQuery("play_log"), kind, itemId), playHandling(std::move(callback)));
}

void CPlaylog_addscroe::send(const QString& kind, const QString& itemId, PlayCallback callback) {
    // Built now, so that the points go to the account that played.
    const Query query = aboutItem(logQuery("play_log_point"), kind, itemId);
    // The wait is read when the play is reported, and a negative one counts as 0.
    m_timer.start(std::max(0, CGlobalData::g_userinfo->wait_time1),
                  [this, query, callback = std::move(callback)] { get(query, playHandling(callback)); });
}

void CLikelog::send(const QString& kind, const QString& itemId, ItemCallback callback) {
    const auto report = [callback = std::move(callback)](const Reply& reply) {
        notify(callback, CCBaseData::TYPE_LIKE, reply.text("like_amount"), reply.text("item_id"),
               reply.flag("flag"));
        toast(reply.text("prompt"));
    };
    get(aboutItem(logQuery("like_log"), kind, itemId), {.setsUserType = true, .onSuccess = report});
}

void CDownloadlog::send(const QString& kind, const QString& itemId, ItemCallback callback) {
    // The function may run after send has returned, so it holds copies of its arguments. The user
    // and the token are read when it runs, not when it is queued.
    enqueue([=] { return aboutItem(logQuery("download_log"), kind, itemId); },
            downloadHandling(std::move(callback), true));
}

void CRMDownloadlog::send(const QString& kind, const QString& itemId, ItemCallback callback) {
    enqueue([=] { return aboutItem(logQuery("download_cancell"), kind, itemId); },
            downloadHandling(std::move(callback), false));
}

void CFavLog::send(const QString& typeId, const QString& kind, const QString& itemId, ItemCallback callback) {
    const auto report = [callback = std::move(callback)](const Reply& reply) {
        notify(callback, CCBaseData::TYPE_FAV, reply.text("fav_amount"), reply.text("item_id"),
               reply.flag("flag"));
    };
    // Here type_id carries the kind, so the group's id travels as cate_id. In
    // classified_playamount, type_id is the group's id.
    enqueue([=] { return aboutItem(logQuery("fav_log").add("cate_id", typeId), kind, itemId); },
            {.setsUserType = true, .onSuccess = report});
}

} // namespace sockets
