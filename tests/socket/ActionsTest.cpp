#include "socket/RequestTest.h"

#include "shell/hubs/CQApp.h"
#include "socket/account/CSKDengLu.h"
#include "socket/account/CSKLogout.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "socket/account/CSKRegisterBabyWithWX.h"
#include "socket/account/CSKRegisterBabyWithWeibo.h"
#include "socket/account/CSKRegisterUser.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSBind.h"
#include "socket/account/CSKSMSLogin.h"
#include "socket/account/CSKSMSRegister.h"
#include "socket/account/CSKUnRegister.h"
#include "socket/articles/CSKFavChange.h"
#include "socket/articles/CSKHome.h"
#include "socket/articles/CSKLikeChange.h"
#include "socket/articles/CSKYEHT.h"
#include "socket/articles/CSKarticle.h"
#include "socket/courses/CSKBuyCourse.h"
#include "socket/courses/CSKFNKC.h"
#include "socket/courses/CSKFavGetAll.h"
#include "socket/courses/CSKMMDT.h"
#include "socket/courses/CSKPayCount.h"
#include "socket/courses/CSKSBKC.h"
#include "socket/courses/CSKUpdateBaidu.h"
#include "socket/courses/CSKYBKC.h"
#include "socket/pages/CSKActiveness.h"
#include "socket/pages/CSKAdv.h"
#include "socket/pages/CSKBonus.h"
#include "socket/pages/CSKEarnPointPrompt.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "socket/personal/CSKEnterpriseCheck.h"
#include "socket/personal/CSKEnterpriseUpload.h"
#include "socket/personal/CSKFeedBack.h"
#include "socket/personal/CSKScore.h"
#include "socket/startup/CSKInitialize.h"
#include "socket/startup/CSKTokenID.h"
#include "socket/statistics/CSKCount.h"
#include "socket/statistics/CSKShareComplete.h"
#include "socket/statistics/CSKShareCount.h"
#include "socket/statistics/CSKStatistics.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace sockets {
namespace {

int callbacks = 0;
const auto done = [](auto&&...) { ++callbacks; };

struct Action {
    const char* target;
    // What follows the action's name. The words in capitals stand for the usual parameters.
    const char* query;
    void (*send)();
};

// The favourites come first, while the catalogues that they need are still whole.
const Action Actions[] = {
    {"course.php/fav_data_getall", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_skfavgetall->send(); }},
    {"index.php/initialize", "DEVICE&device_token=&ver=3.2.1&qd=XiaoMi&TOKEN&UUID",
     [] { CGlobalData::g_skinitialize->send(); }},
    {"index.php/sendDevice", "DEVICE&device_token=&TOKEN&UUID", [] { CGlobalData::g_sktokenid->send(); }},
    {"index.php/stats", "uid=10001&column_id=289&type_id=&item_id=&TOKEN&UUID",
     [] { CGlobalData::g_skcount->send("289"); }},
    {"index.php/earnPointPrompt", "uid=10001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skearnpoint->send(done); }},
    {"index.php/closeBoxPrompt", "uid=10001&TOKEN&UUID", [] { CGlobalData::g_skstatistics->advsend(); }},
    {"usercenter.php/login_phone", "uid=10001&mobile=138&password=a%26b%3Dc%2B%23&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skdenglu->send("138", "a&b=c+#", done); }},
    {"usercenter.php/login_code_phone", "uid=10001&mobile=138&smscode=42&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_sksmslogin->send_loginwithmsg("138", "42", done); }},
    {"usercenter.php/bind_phone_number", "uid=10001&phone_number=138&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_sksmsbind->send("138"); }},
    {"usercenter.php/register_mobile",
     "uid=10001&mobile=138&password=new&type=1&smscode=42&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_sksmsregister->send("138", "new", done, "1", "42"); }},
    {"usercenter.php/edit_password",
     "uid=10001&mobile=138&password=new&re_password=new&smscode=42&TOKEN&UUID",
     [] { CGlobalData::g_sksmsregister->send_modify("138", "new", done, "42"); }},
    {"usercenter.php/edit_password",
     "uid=10001&mobile=139&password=new&re_password=new&smscode=42&TOKEN&UUID",
     [] { CGlobalData::g_skenterprisecheck->send_modify("139", "new", done, "42"); }},
    {"usercenter.php/edit_old_password", "uid=10001&mobile=138&old_password=old&password=new&TOKEN&UUID",
     [] { CGlobalData::g_sksmsregister->send_modifypassword("138", "old", "new", done); }},
    {"usercenter.php/edit_userinfo", "uid=10001&PROFILE&head_ignore=0&urlencode=1&TOKEN&DEVICE",
     [] { CGlobalData::g_skregister1->send(done); }},
    {"usercenter.php/edit_userinfo",
     "uid=10001&username=Ann&baby_name=Bo&baby_birth=2024-05-06&baby_sex=2&urlencode=1&TOKEN&DEVICE",
     [] { CGlobalData::g_skregister1->send1("Ann", "Bo", "2024-05-06", "2"); }},
    {"usercenter.php/edit_userinfo_wechat", "uid=10001&PROFILE&urlencode=1&code=c%2F1&TOKEN&DEVICE",
     [] { CGlobalData::g_skregisterwithWx->send("c/1"); }},
    {"usercenter.php/edit_userinfo_weibo",
     "uid=10001&PROFILE&urlencode=1&weibo_uid=7&access_token=a&refresh_token=r&TOKEN&DEVICE",
     [] { CGlobalData::g_skregisterwithWeibo->send("7", "a", "r"); }},
    {"usercenter.php/edit_icon", "uid=10001&TOKEN&DEVICE&type=1",
     [] { CGlobalData::g_skregisterUser->send({}, done, "1"); }},
    {"usercenter.php/unset_bind", "uid=10001&type_id=2&TOKEN&DEVICE",
     [] { CGlobalData::g_skUnRegister->send("2"); }},
    {"usercenter.php/logout", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_sklogout->send(done); }},
    {"usercenter.php/uploadUserImage", "uid=10001&name=Bo&date=2025-01-02%2003%3A04%3A00&TOKEN&DEVICE",
     [] { CGlobalData::g_skenterpriseupload->send({}, "Zoo", done, "2025-01-02 03:04:00", "Bo"); }},
    {"usercenter.php/feedback", "uid=10001&message=%E5%A5%BD%0A%26&contact=a%40b&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skfeedback->send("好\n&", "a@b", done); }},
    {"usercenter.php/get_recent_activeness", "uid=10001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skactiveness->send(); }},
    {"api.php/send_sms", "smstoken=standin-sms-token&mobile=138&type=3&DEVICE&TOKEN&UUID",
     [] { CGlobalData::g_sksms->send("138", "3", done); }},
    {"api.php/points_total", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_skscroe->send(); }},
    {"api.php/openning_ads", "TOKEN&uid=10001&UUID", [] { CGlobalData::g_adv->send(); }},
    {"api.php/get_coupons", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_skbonus->send(); }},
    {"api.php/coupon_exchange", "uid=10001&TOKEN&coupon_id=&UUID",
     [] { CGlobalData::g_skbonus->sendexchange("", done); }},
    {"api.php/init_pay_notify_log", "uid=10001&TOKEN&type=alipay&ordersn=77&UUID",
     [] { CGlobalData::g_skpaycount->send("alipay", "77"); }},
    {"course.php/latest_recommend", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_skybkc->send(); }},
    {"course.php/radio_getall", "uid=10001&TOKEN&DEVICE&UUID", [] { CGlobalData::g_skmmdt->send(); }},
    {"course.php/radio_get_likedownfav_status", "uid=10001&TOKEN&UUID",
     [] { CGlobalData::g_skmmdt->send(); }},
    {"course.php/qinzi_fairyland_getall", "uid=10001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skfnkc->send(); }},
    {"course.php/video_get_likedownfav_status", "uid=10001&TOKEN&UUID",
     [] { CGlobalData::g_sksbkc->send(); }},
    {"course.php/share_send_record", "uid=10001&column_id=375&type_id=401&item_id=40101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_sksharecount->send("375", "401", "40101"); }},
    {"course.php/update_share_status", "id206=55&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_sksharecomplete->send(done); }},
    {"course.php/update_baidu_url", "uid=10001&item_id=10101&TOKEN&UUID",
     [] { CGlobalData::g_updatebaidu->send("10101", done); }},
    {"course.php/play_log", "uid=10001&type_id=1&item_id=10101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->playsend("1", "10101", {}); }},
    {"course.php/play_log_point", "uid=10001&type_id=2&item_id=40101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->playsend("2", "40101", {}); }},
    {"course.php/like_log", "uid=10001&type_id=1&item_id=10101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->likesend("1", "10101", done); }},
    {"course.php/download_log", "uid=10001&type_id=1&item_id=10101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->downloadsend("1", "10101", done); }},
    {"course.php/download_cancell", "uid=10001&type_id=1&item_id=10101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->rmdownloadsend("1", "10101", done); }},
    {"course.php/fav_log", "uid=10001&cate_id=101&type_id=1&item_id=10101&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skstatistics->favsend("101", "1", "10101", done); }},
    {"course.php/classified_playamount", "type_id=101&TOKEN&UUID",
     [] { CGlobalData::g_skstatistics->getplayvalue("101", done); }},
    {"parenting.php/parenting_index_new", "uid=10001&os=android&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skhome->send(); }},
    {"parenting.php/get_parenting_topics", "uid=10001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skyeht->send(); }},
    {"parenting.php/update_article_param", "uid=10001&item_id=7001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skkarticle->send("7001"); }},
    {"parenting.php/fav_change", "uid=10001&item_id=7001%26uid%3D1&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skFavChange->send("7001&uid=1", done); }},
    {"parenting.php/like_change_art", "uid=10001&item_id=7001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skLikeChange->send("7001", done); }},
    {"home.php/check_point", "uid=10001&card_id=88&card_pwd=p%2B1&TOKEN&UUID",
     [] { CGlobalData::g_skbindorvikcard->send("88", "p+1", done); }},
    {"home.php/updateCommunityUid", "uid=10001&cmp_sid=8001&phone=138&true_name=&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skenterprisecheck->send("138", "8001", done); }},
    {"home.php/updateCommunityUid",
     "uid=10001&cmp_sid=8001&phone=138&true_name=&smscode=42&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skenterprisecheck->send("138", "8001", done, "42"); }},
    {"home.php/fav_log", "uid=10001&item_id=7001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skFavChange->send1("7001", done); }},
    {"home.php/like_log", "uid=10001&item_id=7001&TOKEN&DEVICE&UUID",
     [] { CGlobalData::g_skLikeChange->send1("7001", done); }},
    {"homepage.php/contentlist", "uid=10001&TOKEN&productid=901&UUID",
     [] {
         CGlobalData::g_skbuycourse->send("901", {done, done});
     }},
};

QString expectedLine(const Action& action) {
    const QString name = QString(action.target).section('/', 1);
    const bool uploads = name == "edit_icon" || name == "uploadUserImage";
    const QString query =
        QString(action.query)
            .replace("TOKEN", "token=standin-api-token")
            .replace("DEVICE", "device_id=DEVICE-1")
            .replace("PROFILE", "username=A%26B&baby_name=%E6%9C%B5&baby_birth=2023-01-02&baby_sex=1");
    return QString(uploads ? "POST" : "GET") + " /api/" + QString(action.target).replace("/", "?action=") +
           '&' + query;
}

// Puts `junk` in place of whatever lies `depth` levels down, and of every plain value above that.
QJsonValue spoiled(const QJsonValue& value, int depth, const QJsonValue& junk) {
    if (depth > 0 && value.isArray()) {
        QJsonArray list;
        for (const QJsonValue element : value.toArray())
            list.append(spoiled(element, depth - 1, junk));
        return list;
    }
    if (depth > 0 && value.isObject()) {
        QJsonObject object = value.toObject();
        for (const QString& key : object.keys())
            object[key] = spoiled(object.value(key), depth - 1, junk);
        return object;
    }
    return junk;
}

class ActionsTest : public RequestTest {
protected:
    void SetUp() override { signIn(); }

    // Sends the action from one fixed state, and returns it as the server received it.
    standin::Request run(const Action& action) {
        user().user_ID = demo::uid;
        user().ababy.clear();
        user().addBaby("A&B", "朵", "2023-01-02", 1, "9");
        user().wait_time1 = QString(action.target).endsWith("play_log_point") ? 0 : 1'000'000;
        shell::CQApp::bskipflag = false;
        shell::CQApp::id206 = "55";

        server.clearRequests();
        action.send();
        frame();
        settle();
        return server.requests(action.target).value(0);
    }
};

TEST_F(ActionsTest, EveryActionHasItsWireForm) {
    const QRegularExpression uuid("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
    QSet<QString> uuids;
    QSet<QString> targets;
    for (const Action& action : Actions) {
        QString line = run(action).line();
        if (const auto match = uuid.match(line); match.hasMatch()) {
            EXPECT_FALSE(uuids.contains(match.captured())) << action.target;
            uuids << match.captured();
        }
        EXPECT_EQ(line.replace(uuid, "UUID"), expectedLine(action));
        targets << action.target;

        // The WeChat sign-in initializes again after a delay, which would change the user under a later
        // action.
        advance(1000);
        settle();
    }
    EXPECT_EQ(targets.size(), 52);
}

TEST_F(ActionsTest, AnUnreadableReplyChangesNothingAndCallsNobody) {
    for (const Fault::Kind kind : {Fault::NotJson, Fault::EmptyBody}) {
        for (const Action& action : Actions) {
            SCOPED_TRACE(action.target);
            server.fail(action.target, {kind});
            user().user_type = model::CUserInfo::USERTYPE_TOURIST;
            const bool isPlay = QString(action.target).endsWith("play_log_point");
            refreshes = 0;

            EXPECT_FALSE(run(action).action.isEmpty());
            EXPECT_EQ(server.count(action.target), 1);
            EXPECT_EQ(refreshes, 0);
            // The play that leads to a points play is answered properly.
            EXPECT_TRUE(isPlay || user().user_type == model::CUserInfo::USERTYPE_TOURIST);
            server.clearFaults();
        }
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_THAT(alerts, IsEmpty());
}

// The fixture fails the test on an exception, and the sanitizers on anything worse.
TEST_F(ActionsTest, EveryActionSurvivesMissingFieldsAndWrongTypes) {
    const std::pair<int, QJsonValue> spoilers[] = {
        {0, QJsonValue::Undefined},
        {0, "text"},
        {0, QJsonObject()},
        {1, 7},
        {2, QJsonValue::Null},
        {3, QJsonArray{1, "x"}},
        {9, -1e300},
        {9, QJsonObject{{"id", true}}},
    };
    for (const auto& spoiler : spoilers) {
        signIn();
        for (const Action& action : Actions) {
            server.patchReply(action.target, [&spoiler](QJsonObject& envelope) {
                envelope["error"] = 0;
                envelope["content"] = spoiled(envelope.value("content"), spoiler.first, spoiler.second);
            });
            EXPECT_FALSE(run(action).action.isEmpty()) << action.target;
            server.restoreReplies();
        }
    }
    signIn();
    EXPECT_EQ(user().user_ID, demo::uid);
}

} // namespace
} // namespace sockets
