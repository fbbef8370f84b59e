/*
 * Requests the parenting home and turns its reply into adverts, top topics, recent updates grouped
 * by day, and recent replies. Small converters each build one entry from a record, and fillHome()
 * puts the entries into the shared home data. When that is done it announces the change and starts
 * the request for the circle, so a successful home load leads to a second one.
 */
#include "socket/articles/CSKHome.h"

#include "model/parenting/CHParentData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/articles/CSKYEHT.h"
#include "socket/articles/PreviewRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

model::CYEADData advertFrom(const Record& record) {
    return {.name = record.text("name"),
            .url = record.text("link_url"),
            .pic = record.text("image_name1"),
            .type_id = record.text("type_id"),
            .type_f1 = record.text("ap_f1"),
            .type_f2 = record.text("ap_f2"),
            .position = record.text("position"),
            .id = record.text("id")};
}

model::PreviewPtr topicFrom(const Record& record) {
    // A topic starts from the bare preview and gets its hotNum stored as nfav.
    auto topic = barePreviewFrom(record);
    topic->nfav = record.integer("hotNum");
    return topic;
}

model::PreviewGroupPtr dayFrom(const Record& record) {
    auto day = std::make_shared<model::CPGroupData>();
    day->date = record.text("start_date");
    for (const Record& article : record.records("sub_info")) {
        // The shared conversion comes first; the thumbnail and read count are then set from keys
        // of this list, so these values win.
        const auto preview = previewFrom(article);
        preview->thumb = article.text("icon_index");
        preview->nread = article.integer("hit_amount");
        day->pGroup.push_back(preview);
    }
    // A day without articles is still returned, with its date and an empty group.
    return day;
}

void fillHome(const Reply& reply) {
    model::CHParentData& home = *CGlobalData::g_hparentdata;
    // The loops below append, so the old entries must go first. Otherwise a second load of five
    // topics would leave ten.
    home.clear();
    for (const Record& record : reply.records("insert_focus"))
        home.ad.push_back(advertFrom(record));
    for (const Record& record : reply.records("topic_top5"))
        home.topic.push_back(topicFrom(record));
    for (const Record& record : reply.records("recent_update"))
        home.lastsj.push_back(dayFrom(record));
    for (const Record& record : reply.records("recent_reply"))
        home.lastfb.push_back(previewFrom(record));

    // Runs after the four lists are filled, so listeners don't meet a half-built home.
    CGlobalData::update();
    CGlobalData::g_skyeht->send();
}

} // namespace

void CSKHome::send() {
    get(Query(script::Parenting, "parenting_index_new")
            .uid()
            .add("os", shell::CQGlobal::OS_NAME)
            .token()
            .deviceId(),
        {.logLine = SendComplete, .setsUserType = true, .onSuccess = fillHome});
}

} // namespace sockets
