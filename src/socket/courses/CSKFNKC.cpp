/*
 * Refills three shared video catalogues from one reply, course by course with the episodes inside,
 * and then sends the request for the user's flags. All of this runs in the success handler, so a
 * failed load leaves the old catalogues in place and asks for no flags.
 */
#include "socket/courses/CSKFNKC.h"

#include "model/catalogues/CCartoonData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/user/CAchieveData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKSBKC.h"
#include "socket/courses/ItemRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

enum class Cartoons { Never, AsFlagged };

void fill(model::VideoCatalogue& catalogue, const QList<Record>& courses, const QString& column,
          Cartoons cartoons) {
    // Without this a second load would append the same courses again.
    catalogue.clean();
    for (const Record& record : courses) {
        const auto course = groupFrom<model::CGVideoData>(record, column);
        course->bis_cartoon = cartoons == Cartoons::AsFlagged && record.isOne("is_cartoon");
        for (const Record& episode : record.records("sub_videos"))
            course->aqz.push_back(videoFrom(episode));
        catalogue.groups.push_back(course);
    }
}

void fillCatalogues(const Reply& reply) {
    const Record family = reply.record("qinzi_fairyland");
    const QString column = reply.text("column_id");
    // The family courses carry the column id of their own section; the other two catalogues share
    // the one at the top of the reply.
    fill(*CGlobalData::g_kcfamilydata, family.records("fairylandlists"), family.text("column_id"),
         Cartoons::Never);
    fill(*CGlobalData::g_kcthemedata, reply.record("theme_course").records("themelists"), column,
         Cartoons::AsFlagged);
    fill(*CGlobalData::g_cartoondata, reply.record("video_course").records("animationlists"), column,
         Cartoons::AsFlagged);

    CGlobalData::g_achievedata->updaterecommenddata();
    CGlobalData::update();
    // The flags are written onto the catalogues' items, so their request goes out after the
    // filling.
    CGlobalData::g_sksbkc->send();
}

} // namespace

void CSKFNKC::send() {
    get(Query::plain(script::Course, "qinzi_fairyland_getall"),
        {.timed = false, .logLine = SendComplete, .onSuccess = fillCatalogues});
}

} // namespace sockets
