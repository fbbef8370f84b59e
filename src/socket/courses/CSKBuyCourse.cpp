/*
 * Asks for the content of one paid course and turns the reply into at most one video group and one
 * sound group. Both come out of one template, which reads the course's own fields and the named
 * list. Each group goes into the shared buyer data before its receiver is called.
 */
#include "socket/courses/CSKBuyCourse.h"

#include "model/catalogues/CBuyerOneData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

// Null when the course has no such list.
template <class Group>
std::shared_ptr<Group> paidGroupFrom(const Record& course, const char* list,
                                     typename Group::ItemPointer (*itemFrom)(const Record&)) {
    // An empty list still yields a group, one without items.
    if (!course.value(list).isArray())
        return nullptr;

    auto group = std::make_shared<Group>();
    group->setdata(course.text("typeId"), course.text("name"), {}, course.text("column_id"));
    const bool bought = course.isOne("is_buy");
    for (const Record& record : course.records(list)) {
        const auto item = itemFrom(record);
        // With is_buy 1, each item gets bfree true and bfee false, whatever its own fields say.
        // Otherwise is_free and is_fee set the two independently.
        item->bfree = bought || record.isOne("is_free");
        item->bfee = !bought && record.isOne("is_fee");
        group->aqz.push_back(item);
    }
    return group;
}

} // namespace

void CSKBuyCourse::send(const QString& productId, Receivers receivers) {
    const auto accept = [receivers = std::move(receivers)](const Reply& reply) {
        if (const auto videos = paidGroupFrom<model::CGVideoData>(reply, "video_list", videoFrom)) {
            CGlobalData::g_buyerdata->pushVideo(videos);
            notify(receivers.onVideos, videos);
        }
        if (const auto sounds = paidGroupFrom<model::CGSoundData>(reply, "audio_list", soundFrom)) {
            CGlobalData::g_buyerdata->pushSound(sounds);
            notify(receivers.onSounds, sounds);
        }
    };
    get(Query(script::HomePage, "contentlist").uid().token().add("productid", productId),
        {.timed = false, .logLine = SendComplete, .onSuccess = accept});
}

} // namespace sockets
