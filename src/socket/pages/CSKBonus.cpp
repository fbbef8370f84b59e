#include "socket/pages/CSKBonus.h"

#include "model/user/CVBonusData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void fillCoupons(const Reply& reply) {
    model::CVBonusData& coupons = *CGlobalData::g_vbonusdata;
    coupons.clearData();
    coupons.setDirty(true);
    for (const Record& record : reply.records("coupons")) {
        coupons.pushdata({.id = record.text("id"),
                          .title = record.text("title"),
                          .pic = record.text("thumb_path_file"),
                          .url = record.text("link_url"),
                          .nbonus = record.text("user_points"),
                          .ngoods = record.text("all_amount"),
                          .info = record.text("info")});
    }
    CGlobalData::update();
}

} // namespace

void CSKBonus::send() {
    get(Query::plain(script::Api, "get_coupons"),
        {.logLine = SendComplete, .setsUserType = true, .onSuccess = fillCoupons});
}

void CSKBonus::sendexchange(const QString& couponId, TextCallback callback) {
    get(m_exchangeLoader, Query(script::Api, "coupon_exchange").uid().token().add("coupon_id", couponId),
        {.needsContent = false,
         .onSuccess = [callback](const Reply&) { notify(callback, QString()); },
         .onRefused = [callback](const Reply& reply) { notify(callback, reply.message()); }});
}

} // namespace sockets
