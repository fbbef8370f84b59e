#include "socket/pages/CSKAdv.h"

#include "model/adverts/CFirstIntroData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void fillAdverts(const Reply& reply) {
    model::CFirstIntroData& adverts = *CGlobalData::g_firstintrodata;
    adverts.aIntro.clear();
    for (const Record& record : reply.records("adslists")) {
        adverts.pushdata({.title = record.text("name"),
                          .url = record.text("link_url"),
                          .pic = record.text("image_name1"),
                          .type_id = record.text("type_id"),
                          .type_f1 = record.text("ap_f1"),
                          .type_f2 = record.text("ap_f2"),
                          .type_f3 = record.text("ap_f3"),
                          .id = record.text("id")});
    }
    adverts.setDirty(true);
    adverts.checkdata();
    CGlobalData::update();
}

} // namespace

void CSKAdv::send() {
    get(Query(script::Api, "openning_ads").token().uid(),
        {.onSuccess = fillAdverts, .onRefused = toastRefusal});
}

} // namespace sockets
