#include "socket/pages/CSKActiveness.h"

#include "model/items/CSoundData.h"
#include "model/items/CVideoData.h"
#include "model/user/CAchieveData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// Only sounds have a length, though it may be empty.
model::ItemPtr playedItemFrom(const Record& record) {
    if (record.value("time_long").isUndefined())
        return videoFrom(record);
    return soundFrom(record);
}

void fillAchievements(const Reply& reply) {
    model::CAchieveData& achievements = *CGlobalData::g_achievedata;
    achievements.clean();
    for (const Record& day : reply.records("recent_activeness")) {
        achievements.m_artx.append(day.text("date"));
        achievements.aitem.push_back({.activeness = day.text("activeness"),
                                      .ndenglu = day.text("login_num"),
                                      .nvideo = day.text("video_num"),
                                      .nsound = day.text("music_num"),
                                      .ncomment = day.text("comment_num"),
                                      .note = day.text("list_note")});
        achievements.activeness = day.text("activeness");
    }
    for (const Record& record : reply.records("look_area"))
        achievements.apitem.push_back(playedItemFrom(record));
    achievements.updaterecommenddata();
    CGlobalData::update();
}

} // namespace

void CSKActiveness::send() {
    get(Query::plain(script::UserCenter, "get_recent_activeness"),
        {.logLine = SendComplete, .setsUserType = true, .onSuccess = fillAchievements});
}

} // namespace sockets
