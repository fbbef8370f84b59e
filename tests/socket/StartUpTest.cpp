#include "socket/RequestTest.h"

#include "model/adverts/CADVdata.h"
#include "model/adverts/CIntrodata.h"
#include "model/catalogues/CCartoonData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCFavData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/downloads/CDLData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/home/CHomeData.h"
#include "model/home/CKCHomeData.h"
#include "model/parenting/CHParentData.h"
#include "model/parenting/CYEHTData.h"
#include "model/user/CAchieveData.h"
#include "model/user/CVBonusData.h"
#include "shell/hubs/CExchageInfo.h"

#include <QRegularExpression>

namespace sockets {
namespace {

// The order is part of the check: tests compare what the server received with the whole list, or
// with its first links when the branch is expected to stop early.
const QStringList CourseBranch{"latest_recommend",
                               "radio_getall",
                               "radio_get_likedownfav_status",
                               "qinzi_fairyland_getall",
                               "video_get_likedownfav_status",
                               "fav_data_getall"};
const QString NoNetworkAlert = "链接失败|服务器链接失败，请检查网络！|确定";

// Signs the device in before each test, so that initialize() goes on to load content. A test on a
// new device uses RequestTest directly.
class StartUpTest : public RequestTest {
protected:
    void SetUp() override { server.signInAsDemo(Device); }

    // Filters the server's record down to one branch but keeps order and repeats, so comparing the
    // result with a list also shows that no link was skipped, swapped or sent twice.
    QStringList received(const QStringList& branch) const {
        QStringList actions = server.actions();
        actions.removeIf([&](const QString& action) { return !branch.contains(action); });
        return actions;
    }
};

// Uses the plain fixture, so the server has not been told of this device. The exact match on one
// action means that no content request may follow initialize.
TEST_F(RequestTest, ANewDeviceLoadsNoContent) {
    initialize();
    EXPECT_TRUE(shell::CExchageInfo::instance().bFirst);
    EXPECT_TRUE(user().isInit);
    EXPECT_NE(user().user_ID, "-1");
    EXPECT_EQ(user().user_type, model::CUserInfo::USERTYPE_TOURIST);
    EXPECT_TRUE(user().ababy.empty());
    EXPECT_THAT(server.actions(), ElementsAre("initialize"));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StartUpTest, AKnownDeviceRunsFiveBranchesInOrder) {
    initialize();

    // The branches race each other to the server, so their order shows only in the trace.
    QStringList started;
    // The pattern finds the action only where it is the first parameter of the address, directly
    // after the question mark.
    for (const QString& line : traced()) {
        if (const auto match = QRegularExpression(R"(\?action=(\w+))").match(line); match.hasMatch())
            started << match.captured(1);
    }
    // These are initialize and then the first request of each of the five branches. Later links
    // are left out because they wait for replies, so their place in the trace can vary.
    EXPECT_THAT(started.mid(0, 6),
                ElementsAre("initialize", "openning_ads", "latest_recommend", "parenting_index_new",
                            "get_coupons", "get_recent_activeness"));
    // Within one branch each link follows the reply to the one before, so here the server's own
    // order can be relied on.
    EXPECT_EQ(received(CourseBranch), CourseBranch);
    const QStringList parenting{"parenting_index_new", "get_parenting_topics"};
    EXPECT_EQ(received(parenting), parenting);

    EXPECT_FALSE(shell::CExchageInfo::instance().bFirst);
    EXPECT_EQ(user().nichen, demo::nickname);
    EXPECT_EQ(user().user_phone, demo::phone);
    EXPECT_FALSE(CGlobalData::g_firstintrodata->aIntro.empty());
    EXPECT_FALSE(CGlobalData::g_kchome->avderea.empty());
    EXPECT_FALSE(CGlobalData::g_vbonusdata->bonus.empty());
    EXPECT_FALSE(CGlobalData::g_achievedata->aitem.empty());
    EXPECT_FALSE(CGlobalData::g_hparentdata->lastsj.empty());
    EXPECT_FALSE(CGlobalData::g_yehtdata->all.empty());
    EXPECT_TRUE(CGlobalData::g_kcmmdtdata->searchtypeid(demo::audioAlbum));
    EXPECT_TRUE(CGlobalData::g_cartoondata->searchtypeid(demo::cartoonSeries));
    EXPECT_THAT(alerts, IsEmpty());
}

// Breaks each link of the course branch in turn. The failed link still reaches the server, so a
// fault at link 2 leaves the first three actions on record, and the parenting branch must complete
// each time.
TEST_F(StartUpTest, AFailedLinkEndsItsOwnBranchOnly) {
    const Fault::Kind kinds[] = {Fault::ErrorReply, Fault::HttpError, Fault::NotJson};
    for (int link = 0; link < CourseBranch.size(); ++link) {
        server.clearRequests();
        // The three kinds take turns by link % 3, so links 0 and 3 get ErrorReply, 1 and 4
        // HttpError, and 2 and 5 NotJson.
        server.fail(CourseBranch[link], {.kind = kinds[link % 3], .message = "维护中"});
        initialize();
        EXPECT_EQ(received(CourseBranch), CourseBranch.mid(0, link + 1));
        EXPECT_EQ(server.count("get_parenting_topics"), 1);
        server.clearFaults();
    }
    // One alert is expected from the six rounds together, although two of them carry an
    // ErrorReply.
    EXPECT_THAT(alerts, ElementsAre("链接失败|维护中|确定"));

    server.clearRequests();
    server.fail("parenting_index_new");
    initialize();
    EXPECT_EQ(server.count("get_parenting_topics"), 0);
    EXPECT_EQ(received(CourseBranch), CourseBranch);
    // The rounds above filled this list, and the failed request must not empty it.
    EXPECT_FALSE(CGlobalData::g_hparentdata->lastsj.empty());
}

// The resends are counted across runs. Three faults use up the three resends, so the fourth
// request succeeds without an alert. In the second run a single fault is enough to raise the
// alert: the count goes from 4 to 5 with no resend, so neither a success nor a new initialize()
// restores the allowance.
TEST_F(StartUpTest, ARunHasThreeResendsInAll) {
    server.fail("initialize", {Fault::HttpError, 3});
    initialize();
    EXPECT_EQ(server.count("initialize"), 4);
    EXPECT_TRUE(user().isInit);
    EXPECT_THAT(alerts, IsEmpty());

    server.fail("initialize", {Fault::HttpError, 1});
    initialize();
    EXPECT_EQ(server.count("initialize"), 5);
    EXPECT_THAT(alerts, ElementsAre(NoNetworkAlert));
    EXPECT_TRUE(logText().contains("Send onFailed!"));
}

// The server's own message becomes the text of the alert. The refusal is final: there is one
// request, no branch starts and isInit stays false.
TEST_F(StartUpTest, ARefusalAlertsAndIsNotResent) {
    server.fail("initialize", {.message = "版本过旧"});
    initialize();
    EXPECT_THAT(server.actions(), ElementsAre("initialize"));
    EXPECT_THAT(alerts, ElementsAre("链接失败|版本过旧|确定"));
    EXPECT_FALSE(user().isInit);
}

// The reply mixes strings, numbers, nulls and absent keys. For example, "25.9" seconds is cut to
// 25 and stored as 25000, and a binding that is absent counts as bound while "0" does not.
TEST_F(StartUpTest, InitializeReadsLooseValuesAndRepeatsCleanly) {
    answer("initialize",
           R"({"uid": 10001, "username": "妈妈", "wait_point_time": "25.9", "wechat_binding": "0",
        "notice_new": "2", "unpublic": "0", "unownreply": 4, "unownreplyme": 0, "unlikeme": "",
        "box_prompt": {"box_prompt_used": "0"}, "app_url_white": ["a", null], "user_v_image1": "badge",
        "parenting_type2": [{"name": "健康", "address": "health"}],
        "user_baby": {"baby_name": "豆豆", "baby_birth": "2024-03-01", "baby_sex": "2", "baby_id": 5}})");
    // Presets that show which counters get overwritten: the string "0" and the number 4 are taken
    // over, while the number 0 and the empty string leave the 8 in place.
    user().numpublish = user().numreply = user().numhitme = "8";
    // The second run shows which lists are rebuilt. The babies and the parenting types still have
    // one entry, but awhite is appended to, so "a" appears twice; the null is skipped both times.
    initialize();
    initialize();

    EXPECT_EQ(user().user_ID, "10001");
    EXPECT_EQ(user().wait_time1, 25000);
    EXPECT_EQ(user().wait_time, 0);
    EXPECT_FALSE(user().bindwx);
    EXPECT_TRUE(user().bindweibo);
    EXPECT_FALSE(user().notice_new);
    EXPECT_THAT((QStringList{user().numpublish, user().numreceive, user().numreply, user().numhitme}),
                ElementsAre("0", "4", "8", "8"));
    EXPECT_TRUE(CGlobalData::g_introdata->box_prompt_used);
    EXPECT_THAT(CGlobalData::g_homedata->awhite, ElementsAre("a", "a"));
    EXPECT_THAT(CGlobalData::g_yehtdata->m_artx, ElementsAre("健康"));
    ASSERT_EQ(user().ababy.size(), 1u);
    EXPECT_EQ(user().ababy[0].babyname, "豆豆");
    EXPECT_EQ(user().ababy[0].sex, model::CBabyData::Boy);
    EXPECT_EQ(user().nichen, "妈妈");
    EXPECT_EQ(user().vip, "badge");
}

// Each area gets its own fixed column number, and of several focus adverts the last one stays. An
// absent user_isfav reads as a favourite, as the second top item shows.
TEST_F(StartUpTest, TheHomeKeepsItsColumnsAndTheLastAdvert) {
    answer("latest_recommend",
           R"({"top_area": [{"id": 1, "user_isfav": "0", "baidu_time_exp": "99"}, {"id": 2}],
        "recommend_area": {"insert_focus": [{"name": "first"}, {"name": "last", "ap_f2": "b"}]},
        "center_area": [{"link_url": "unused", "ap_f1": "401"}], "bottom_area": [{"time_long": 125}],
        "bottom_area_bottom": [{"baidu_time_exp": "99"}, {"baidu_time_exp": 99}]})");
    initialize();

    const model::CKCHomeData& home = *CGlobalData::g_kchome;
    EXPECT_EQ(home.adv->title, "last");
    EXPECT_FALSE(home.avderea.at(0)->bFav);
    EXPECT_TRUE(home.avderea.at(1)->bFav);
    EXPECT_EQ(home.avderea.at(0)->baidu_time_exp, 99);
    EXPECT_THAT((QStringList{home.avderea.at(0)->column, home.asubbjectarea.at(0)->column,
                             home.asoundarea.at(0)->column}),
                ElementsAre("567", "568", "569"));
    // The link_url of a centre item is not read, so its url stays empty.
    EXPECT_EQ(home.asubbjectarea.at(0)->url, "");
    EXPECT_EQ(home.asubbjectarea.at(0)->type_f1, "401");
    EXPECT_EQ(home.asoundarea.at(0)->totaltime, "125");
    // In this area a number in quotes is not converted and gives 0, whereas the top area reads the
    // same "99" as 99.
    EXPECT_EQ(home.avideoarea.at(0)->baidu_time_exp, 0);
    EXPECT_EQ(home.avideoarea.at(1)->baidu_time_exp, 99);
}

// The catalogue item is the one shared object. Flags, favourites, downloads and history find it by
// id and point to it, so the checks compare pointers, not copies.
TEST_F(StartUpTest, FlagsFavouritesDownloadsAndHistoryMeetInTheCataloguesItems) {
    const auto stored = std::make_shared<model::CSoundData>();
    stored->id = "40102";
    stored->bis_download = true;
    CGlobalData::g_dldata->addDLMMData(stored, 0);

    const QByteArray marked =
        R"({"user_islike": "1", "user_isfav": 1, "user_isdownload": "1", "is_new": "0"})";
    answer("radio_get_likedownfav_status", R"({"40101": )" + marked + '}');
    answer("video_get_likedownfav_status", R"({"20101": )" + marked + R"(, "30101": )" + marked + '}');
    answer("fav_data_getall",
           R"({"radioFavData": [{"typeId": 401, "sub_resouces": [{"id": "gone"}, {"id": 40101}]}],
        "videoFavData": [{"typeId": "201", "sub_resouces": [{"id": "20101"}]},
                         {"typeId": "301", "sub_resouces": [{"id": "30101"}]}]})");
    answer("get_recent_activeness", R"({"recent_activeness": [{"activeness": 3}, {"activeness": 7}],
        "look_area": [{"id": "40101", "time_long": ""}, {"id": "20101"}]})");
    // One trace for each lookup that fails: the id "gone" among the audio favourites, and type 301
    // among the video ones.
    expectTrace("数据表中没有找到音频收藏的数据 ID 出错");
    expectTrace("数据表中没有找到视频收藏的数据typeid出错");
    initialize();

    const auto sound = CGlobalData::g_kcmmdtdata->searchid("40101");
    const auto downloaded = CGlobalData::g_kcmmdtdata->searchid("40102");
    const auto video = CGlobalData::g_kcthemedata->searchid("20101");
    const auto cartoon = CGlobalData::g_cartoondata->searchid("30101");
    ASSERT_TRUE(sound && downloaded && video && cartoon);
    EXPECT_TRUE(sound->bis_like && sound->bis_fav && video->bis_like && video->bis_fav);
    // The server's user_isdownload does not set the flag. It comes from the local download list,
    // as 40102 shows.
    EXPECT_FALSE(sound->bis_download || video->bis_download);
    EXPECT_FALSE(downloaded->bis_like || cartoon->bis_like || cartoon->bis_fav);
    EXPECT_TRUE(downloaded->bis_download);
    // The stored record is relinked to the catalogue's own object.
    EXPECT_EQ(CGlobalData::g_dldata->asounddata.at(0)->data, downloaded);

    const model::CKCFavData& favourites = *CGlobalData::g_kcfavdata;
    EXPECT_THAT(favourites.afavsound.at(0)->aqz, ElementsAre(sound));
    EXPECT_THAT(favourites.afavvideo.at(0)->aqz, ElementsAre(video));
    // The group of the unknown type is kept, but empty.
    EXPECT_THAT(favourites.afavvideo.at(1)->aqz, IsEmpty());
    EXPECT_THAT(CGlobalData::g_achievedata->apitem, ElementsAre(sound, video));
    EXPECT_EQ(CGlobalData::g_achievedata->activeness, "7");
}

// An empty array in place of the flags object does not stop the branch. A null theme_course does
// hold back the last link, fav_data_getall, though the family list from the same reply is still
// read.
TEST_F(StartUpTest, EmptyFlagsGoOnButAnEmptyCatalogueHoldsBackTheFavourites) {
    answer("radio_get_likedownfav_status", "[]");
    server.patchContent("qinzi_fairyland_getall", {{"theme_course", QJsonValue::Null}});
    initialize();
    EXPECT_EQ(received(CourseBranch), CourseBranch.mid(0, 5));
    EXPECT_FALSE(CGlobalData::g_kcfamilydata->aqzly.empty());
}

} // namespace
} // namespace sockets
