#include "socket/personal/CSKScore.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void takeCounters(const Reply& reply) {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    user.nummsg = reply.text("count_notice");
    user.numfav = reply.text("count_fav");
    user.notice_new = reply.isOne("notice_new");
    user.fav_new = reply.isOne("fav_isred");
    user.orvikpoint = reply.text("point2");
    user.point = reply.text("points_total");
    user.numcoupon = reply.text("coupon_num");

    const Record orders = reply.record("order_num");
    user.waitPay = orders.text("waitPay");
    user.waitSend = orders.text("waitSend");
    user.waitReceive = orders.text("waitReceive");
    user.waitComment = orders.text("waitComment");

    user.numpublish = reply.text("unpublic");
    user.numreceive = reply.text("unownreply");
    user.numreply = reply.text("unownreplyme");
    user.numhitme = reply.text("unlikeme");

    user.setDirty(true);
    CGlobalData::update();
}

} // namespace

void CSKScore::send() {
    get(Query::plain(script::Api, "points_total"),
        {.timed = false, .logLine = SendComplete, .setsUserType = true, .onSuccess = takeCounters});
}

} // namespace sockets
