/*
 * Requests the circle's topics and rebuilds the shared circle data from the reply. For each tab,
 * fillCircle() stores the id and a list of articles, then announces the change once at the end.
 */
#include "socket/articles/CSKYEHT.h"

#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/articles/PreviewRecords.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void fillCircle(const Reply& reply) {
    model::CYEHTData& circle = *CGlobalData::g_yehtdata;
    circle.clearData();
    circle.setDirty(true);
    // Ids and lists are filled in step, so leftover ids would shift the pairing of tab and list.
    circle.m_atypeid.clear();
    for (const Record& tab : reply.records("parenting_topics")) {
        circle.m_atypeid.append(tab.text("link_tabid"));
        // A reference, so the articles land directly in the circle's own list. A tab without
        // articles still gets its list and keeps its place.
        model::Previews& articles = circle.createData();
        for (const Record& record : tab.records("sub_infos")) {
            const auto preview = previewFrom(record);
            preview->isnew = record.flag("is_new");
            preview->bTop = record.flag("ztop");
            articles.push_back(preview);
        }
    }
    CGlobalData::update();
}

} // namespace

void CSKYEHT::send() {
    get(Query::plain(script::Parenting, "get_parenting_topics"),
        {.logLine = SendComplete, .setsUserType = true, .onSuccess = fillCircle});
}

} // namespace sockets
