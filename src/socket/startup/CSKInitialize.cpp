#include "socket/startup/CSKInitialize.h"

#include "baselib/values/Numbers.h"
#include "model/adverts/CIntrodata.h"
#include "model/home/CBarData.h"
#include "model/home/CHomeData.h"
#include "model/parenting/CYEHTData.h"
#include "model/storage/CDataManager.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "socket/articles/CSKHome.h"
#include "socket/courses/CSKYBKC.h"
#include "socket/frame/Handling.h"
#include "socket/pages/CSKActiveness.h"
#include "socket/pages/CSKAdv.h"
#include "socket/pages/CSKBonus.h"

namespace sockets {

using shell::CGlobalData;

namespace {

constexpr const char* DistributionChannel = "XiaoMi";
constexpr int MaximumResends = 3;

int millisecondsOf(int seconds) {
    return baselib::toInt(seconds * 1000.0);
}

void takeUser(const Record& reply) {
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    // Every request and the save file depend on the id, so a reply without one leaves it.
    user.user_ID = baselib::json::text(reply.value("uid"), user.user_ID);
    user.user_phone = reply.text("phoneno");
    user.nichen = reply.text("username");
    user.weiboname = reply.text("weibo_name");
    user.wxname = reply.text("wechat_name");
    user.redpocket = reply.text("redpocket");
    user.orvikpoint = reply.text("point2");
    user.usercode = reply.text("usercode");
    user.user_pic = reply.text("icon");
    user.point = reply.text("points");
    user.enterprisename = reply.text("community_name");
    user.enterpriseulr = reply.text("community_image");
    user.bredbag = reply.flag("new_redbag");
    user.notice_new = reply.isOne("notice_new");
    user.fav_new = reply.isOne("fav_isred");
    user.wait_time = millisecondsOf(reply.integer("wait_time"));
    user.wait_time1 = millisecondsOf(reply.integer("wait_point_time"));
    user.todaylogin = reply.text("today_login_point");
    user.bindwx = reply.flag("wechat_binding");
    user.bindweibo = reply.flag("weibo_binding");
    user.ababy.clear();
    user.isInit = true;
    user.setDirty(true);
}

void takeSettings(const Record& reply) {
    CGlobalData::csv_data = reply.text("server_time");
    shell::CQApp::bskipflag = reply.flag("head_ignore");
    shell::CQApp::bdebugflag = false;

    const Record latest = reply.record("latest_ver");
    CGlobalData::g_dataManager->m_onlineversion = latest.text("serial");
    CGlobalData::g_dataManager->m_onlinelink = latest.text("url");
}

void takeDailyBox(const Record& box) {
    model::CIntrodata& intro = *CGlobalData::g_introdata;
    intro.box_prompt_img = box.text("box_prompt_img");
    intro.box_prompt_url = box.text("box_prompt_url");
    // The server says whether the box was used; the model, whether it is still due.
    intro.box_prompt_used = !box.flag("box_prompt_used");
    intro.box_prompt_success_img = box.text("box_prompt_success_img");
}

void takeBadges(const Record& reply) {
    const auto take = [&reply](QString& badge, const char* key) {
        if (truthOf(reply.value(key)))
            badge = reply.text(key);
    };
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    take(user.numpublish, "unpublic");
    take(user.numreceive, "unownreply");
    take(user.numreply, "unownreplyme");
    take(user.numhitme, "unlikeme");
}

void takeCircleTabs(const QJsonValue& tabs) {
    if (!tabs.isArray())
        return;
    model::CYEHTData& circle = *CGlobalData::g_yehtdata;
    circle.m_artx.clear();
    circle.m_arurl.clear();
    for (const Record& tab : Record::listOf(tabs)) {
        circle.m_artx.append(tab.text("name"));
        circle.m_arurl.append(tab.text("address"));
    }
}

void takeWebRules(const Record& reply) {
    model::CHomeData& rules = *CGlobalData::g_homedata;
    rules.awhite += reply.texts("app_url_white");
    rules.ablack += reply.texts("app_url_black");
    rules.app_bar_filter += reply.texts("app_bar_filter");
    rules.app_comment_filter += reply.texts("app_comment_bar");
    rules.app_title_filter += reply.texts("app_title_bar");

    QString& pointsRoute = CGlobalData::g_userinfo->baoheaddress;
    pointsRoute = baselib::json::text(reply.value("first_interface"), pointsRoute);
}

void takeBaby(const Record& reply) {
    if (!reply.value("user_baby").isObject())
        return;
    const Record baby = reply.record("user_baby");
    model::CUserInfo& user = *CGlobalData::g_userinfo;
    user.addBaby(user.nichen, baby.text("baby_name"), baby.text("baby_birth"), baby.integer("baby_sex"),
                 baby.text("baby_id"), baby.text("icon"), reply.text("user_v_image1"));
}

// Five branches, which run side by side. Each link sends the next after its own success.
void loadContent() {
    CGlobalData::g_adv->send();
    CGlobalData::g_skybkc->send();
    CGlobalData::g_skhome->send();
    CGlobalData::g_skbonus->send();
    CGlobalData::g_skactiveness->send();
}

void startKnownDevice(const Record& reply) {
    takeDailyBox(reply.record("box_prompt"));
    takeBadges(reply);
    CGlobalData::g_bardata->setbuttondata(reply.value("first_tip"));
    takeCircleTabs(reply.value("parenting_type2"));
    takeWebRules(reply);
    if (shell::CMain* root = shell::CMain::instance())
        root->staticwebviewinit();
    loadContent();
    takeBaby(reply);
}

void apply(const Reply& reply) {
    takeUser(reply);
    takeSettings(reply);
    if (reply.flag("initializtion"))
        startKnownDevice(reply);
    else
        shell::CExchageInfo::instance().bFirst = true;
    CGlobalData::update();
}

} // namespace

void CSKInitialize::send() {
    Query query(script::Index, "initialize");
    query.deviceId().add("device_token", shell::CExchageInfo::instance().tokenid);
    query.add("ver", CGlobalData::g_dataManager->m_version).add("qd", DistributionChannel).token();
    get(query, {.logLine = SendComplete,
                .setsUserType = true,
                .logsAddress = true,
                .onSuccess = apply,
                .onRefused = alertRefusal,
                .onFailed = [this] { retry(); }});
}

void CSKInitialize::retry() {
    if (++m_failures <= MaximumResends) {
        send();
        return;
    }
    alertLinkFailure("服务器链接失败，请检查网络！");
    log("Send onFailed!");
}

} // namespace sockets
