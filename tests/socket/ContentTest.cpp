#include "socket/RequestTest.h"

#include "model/adverts/CADVdata.h"
#include "model/adverts/CIntrodata.h"
#include "model/catalogues/CBuyerOneData.h"
#include "model/legacy/CFNKCData.h"
#include "model/parenting/CHParentData.h"
#include "model/parenting/CYEHTData.h"
#include "model/user/CAchieveData.h"
#include "platform/core/Trace.h"
#include "shell/hubs/CQApp.h"
#include "socket/articles/CSKFavChange.h"
#include "socket/articles/CSKHome.h"
#include "socket/articles/CSKarticle.h"
#include "socket/courses/CSKBuyCourse.h"
#include "socket/courses/CSKUpdateBaidu.h"
#include "socket/pages/CSKBonus.h"
#include "socket/pages/CSKEarnPointPrompt.h"
#include "socket/statistics/CSKShareComplete.h"
#include "socket/statistics/CSKShareCount.h"
#include "socket/statistics/CSKStatistics.h"

namespace sockets {
namespace {

class ContentTest : public RequestTest {
protected:
    void SetUp() override { signIn(); }

    static CSKStatistics& statistics() { return *CGlobalData::g_skstatistics; }

    // Records "label:code:item:state".
    ItemCallback note(const QString& label) {
        return [this, label](int code, const QString&, const QString& itemId, bool state) {
            calls << QString("%1:%2:%3:%4").arg(label).arg(code).arg(itemId).arg(state);
        };
    }

    QStringList calls;
};

TEST_F(ContentTest, WaitingLogsGoOutLatestFirstEachWithItsOwnCallback) {
    server.editState([](standin::State& state) { state.accountOfDevice(Device).favourites = {"10103"}; });
    for (const char* number : {"1", "2", "3", "4"})
        statistics().favsend("101", CSKStatistics::TYPE_VIDEO, QString("1010") + number, note(number));
    settle();
    EXPECT_THAT(calls, ElementsAre("1:3:10101:1", "4:3:10104:1", "3:3:10103:0", "2:3:10102:1"));
}

TEST_F(ContentTest, NoOutcomeHoldsUpAQueue) {
    const auto sendTwo = [&](const ItemCallback& first) {
        statistics().downloadsend(CSKStatistics::TYPE_SOUND, "40101", first);
        statistics().downloadsend(CSKStatistics::TYPE_SOUND, "40102", note("second"));
        settle();
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("second:2:40102:1"));
    };
    for (const Fault::Kind kind : {Fault::ErrorReply, Fault::HttpError, Fault::NotJson, Fault::CutShort}) {
        server.fail("download_log", {kind, 1});
        sendTwo(note("first"));
    }
    expectTrace("broken callback");
    sendTwo([](auto&&...) { throw platform::Error("broken callback"); });

    statistics().rmdownloadsend(CSKStatistics::TYPE_SOUND, "40102", note("removal"));
    settle();
    EXPECT_THAT(calls, ElementsAre("removal:2:40102:0"));
}

TEST_F(ContentTest, OnlyTheLastPlayEarnsPointsAfterTheWait) {
    user().wait_time1 = 25000;
    const auto played = [&](int, const QString&, const QString& itemId) { calls << itemId; };
    const auto wait = [&](int milliseconds) {
        advance(milliseconds);
        settle();
    };
    statistics().playsend(CSKStatistics::TYPE_SOUND, "40101", played);
    settle();
    wait(5000);
    statistics().playsend(CSKStatistics::TYPE_SOUND, "40102", played);
    wait(24900);
    EXPECT_EQ(server.count("play_log_point"), 0);
    wait(100);
    EXPECT_THAT(sent("play_log_point", "item_id"), ElementsAre("40102"));
    EXPECT_THAT(calls, ElementsAre("40101", "40102", "40102"));
}

TEST_F(ContentTest, ExpiredAddressesAreRenewedOneAtATime) {
    server.replaceReply("update_baidu_url",
                        R"({"error": 0, "baidu_path_url": "fresh", "baidu_time_exp": 99})");
    for (const char* id : {"A", "B", "C"})
        CGlobalData::g_updatebaidu->send(
            id, [&, id](const QString& url, const QString& expiry) { calls << id + url + expiry; });
    settle();
    EXPECT_THAT(sent("update_baidu_url", "item_id"), ElementsAre("A", "C", "B"));
    EXPECT_THAT(calls, ElementsAre("Afresh99", "Cfresh99", "Bfresh99"));
}

TEST_F(ContentTest, AnExpiredVideoPlaysItsPlainAddressUntilTheRenewalComes) {
    const auto expired = [](auto video, const char* id) {
        video->id = id;
        video->url = "plain";
        video->setCloudAddress("stale", "0");
        return video;
    };
    const auto episode = expired(std::make_shared<model::CVideoData>(), "10101");
    const auto slide = expired(std::make_shared<model::CVDadvdata>(), "10102");
    EXPECT_THAT((QStringList{episode->getplayurl(), episode->getplayurl(), slide->getplayurl()}),
                testing::Each("plain"));
    // This one has gone by the time of its reply.
    expired(std::make_shared<model::CVideoData>(), "10103")->getplayurl();
    settle();

    EXPECT_THAT(sent("update_baidu_url", "item_id"), ElementsAre("10101", "10103", "10102"));
    for (const QString& address : {episode->getplayurl(), slide->getplayurl()})
        EXPECT_FALSE(server.fileBytes(address).isEmpty()) << address.toStdString();
}

TEST_F(ContentTest, EachKeyOfAnItemRecordReachesItsOwnField) {
    const QByteArray list = R"([{"id": 5, "title": "title", "is_new": "0", "phone_path_file": "media",
        "thumb_path_file": "first", "thumb_path_file2": "second", "thumb_path_file3": "third", "play_amount": 1,
        "like_amount": 2, "download_amount": 3, "fav_amount": 4, "shareUrl": "share", "description": "about",
        "time_long": "125", "show_arrow": "1", "baidu_path_url": "cloud", "time_long_head": 12}])";
    answer("contentlist", R"({"video_list": )" + list + R"(, "audio_list": )" + list + '}');
    CGlobalData::g_skbuycourse->send("9", {});
    settle();

    const auto video = CGlobalData::g_buyerdata->searchVideoid("5");
    const auto sound = CGlobalData::g_buyerdata->searchid("5");
    ASSERT_TRUE(video && sound);
    for (const model::ItemPtr& item : {model::ItemPtr(video), model::ItemPtr(sound)}) {
        EXPECT_THAT((QStringList{item->title, item->isnew, item->url, item->pic_big, item->pNum, item->gNum,
                                 item->dNum, item->fNum, item->shareurl, item->desc}),
                    ElementsAre("title", "0", "media", "second", "1", "2", "3", "4", "share", "about"));
    }
    EXPECT_THAT((QStringList{video->pic_small, video->baidu_url, video->time_long_head}),
                ElementsAre("third", "cloud", "12"));
    EXPECT_THAT((QStringList{sound->pic_small, sound->pic_small2, sound->totaltime}),
                ElementsAre("first", "third", "02:05"));
    EXPECT_TRUE(sound->show_arrow);
}

TEST_F(ContentTest, AnOlderCourseCountsOnlyAPlayThatItKnows) {
    model::CCourseData course;
    course.sub_article.pushdata({.id = "7"});
    CGlobalData::g_fnkcdata->pushdata(0, course);
    shell::CQApp::first_Label = "143";
    answer("stats", R"({"activeness": 64})");
    for (const char* id : {"7", "unknown"}) {
        CGlobalData::g_fnkcdata->getcontextbyid(id);
        settle();
    }
    EXPECT_THAT(sent("stats", "item_id"), ElementsAre("7"));
    EXPECT_THAT(sent("stats", "column_id"), ElementsAre("143"));
    EXPECT_EQ(CGlobalData::g_achievedata->activeness, "64");
}

TEST_F(ContentTest, ACouponExchangeReportsARefusalButNoLostConnection) {
    const auto exchange = [&] {
        CGlobalData::g_skbonus->sendexchange("602", [&](const QString& text) { calls << text; });
        settle();
    };
    answer("coupon_exchange", "null");
    exchange();
    for (const Fault::Kind kind : {Fault::ErrorReply, Fault::Dropped}) {
        server.fail("coupon_exchange", {.kind = kind, .message = "积分不足"});
        exchange();
    }
    EXPECT_THAT(calls, ElementsAre("", "积分不足"));
}

TEST_F(ContentTest, APaidCourseLocksOnlyWhatIsNeitherFreeNorBought) {
    const auto receive = [&](const auto& group) {
        QString locks = group->title + ':';
        for (const auto& item : group->aqz)
            locks += item->isLocked() ? 'L' : item->bfree ? 'F' : '-';
        calls << locks;
    };
    for (const QByteArray bought : {"0", "1"}) {
        answer("contentlist",
               R"({"typeId": 9, "name": "课", "is_buy": )" + bought + R"(, "video_list": [], "audio_list":
            [{"is_free": "0", "is_fee": "1"}, {"is_free": "1", "is_fee": "1"}, {"is_free": "0", "is_fee": "0"}]})");
        CGlobalData::g_skbuycourse->send("9", {receive, receive});
        settle();
    }
    EXPECT_THAT(calls, ElementsAre("课:", "课:LF-", "课:", "课:FFF"));
    EXPECT_EQ(CGlobalData::g_buyerdata->ammdt.size(), 1u);
}

TEST_F(ContentTest, AClaimedBoxStaysClaimedWithoutItsDialog) {
    const std::pair<QByteArray, bool> cases[] = {
        {"true", true}, {R"("0")", true}, {"0", false}, {R"("")", false}, {"null", false}};
    for (const auto& [content, expected] : cases) {
        answer("earnPointPrompt", content);
        CGlobalData::g_introdata->box_prompt_used = true;
        std::optional<bool> claimed;
        CGlobalData::g_skearnpoint->send([&](bool value) { claimed = value; });
        settle();
        EXPECT_EQ(claimed, expected) << content.data();
        EXPECT_FALSE(CGlobalData::g_introdata->box_prompt_used);
    }
}

TEST_F(ContentTest, ArticleAndCommentPagesEachGetTheirOwnCounters) {
    answer("fav_change", R"({"is_fav": "a", "like_num": 1, "comment_amount": 2, "fav_num": 3})");
    answer("home.php/fav_log", R"({"b_fav": "c", "like_amount": 4, "comment_amount": 5, "fav_amount": 6})");
    const auto bar = [&](const char* page) {
        return [&, page](const auto&... values) { calls << QStringList{page, values...}.join(' '); };
    };
    CGlobalData::g_skFavChange->send("7001", bar("article"));
    CGlobalData::g_skFavChange->send1("8", bar("comment"));
    settle();
    EXPECT_THAT(calls, testing::UnorderedElementsAre("article a 1 2 3", "comment c 4 5 6"));
}

TEST_F(ContentTest, AReadArticleIsUpdatedInEveryList) {
    const QByteArray article =
        R"([{"id": 5, "icon_index": "large", "thumb": "small", "infotag": "tag.png,健康",
        "fav_amount": "2.7", "com_total": "many", "hit_amount": 9, "is_fav": "", "ztop": "0"}])";
    answer("parenting_index_new",
           R"({"recent_update": [{"sub_info": )" + article + R"(}], "recent_reply": )" + article + '}');
    answer("get_parenting_topics",
           R"({"parenting_topics": [{"link_tabid": 31, "sub_infos": )" + article + "}]}");
    CGlobalData::g_skhome->send();
    settle();

    const auto inFeed = CGlobalData::g_hparentdata->lastsj.at(0)->pGroup.at(0);
    const auto inReplies = CGlobalData::g_hparentdata->lastfb.at(0);
    const auto inCircle = CGlobalData::g_yehtdata->all.at(0).at(0);
    EXPECT_EQ(std::tie(inFeed->thumb, inFeed->nfav, inFeed->nmsg, inFeed->nread),
              std::tuple("large", 2, 0, 9));
    EXPECT_EQ(std::tie(inReplies->thumb, inReplies->typename_, inReplies->nread),
              std::tuple("small", "健康", 0));
    EXPECT_TRUE(inCircle->isnew && !inCircle->bTop && !inCircle->bfav);
    EXPECT_EQ(CGlobalData::g_yehtdata->gettypeid(0), "31");

    answer("update_article_param", R"({"article_info": {"id": "5", "hit_amount": "10", "is_fav": "1"}})");
    CGlobalData::g_skkarticle->send("5");
    settle();
    for (const auto& preview : {inFeed, inReplies, inCircle})
        EXPECT_TRUE(preview->nread == 10 && preview->bfav);
}

TEST_F(ContentTest, AShareIsPendingFromItsRecordToItsReport) {
    QString& pending = shell::CQApp::id206;
    const auto startShare = [&] {
        pending = "40101";
        CGlobalData::g_sksharecount->send("375", "401", "40101");
        settle();
    };
    for (const Fault::Kind kind : {Fault::ErrorReply, Fault::HttpError}) {
        server.fail("share_send_record", {kind, 1});
        startShare();
        EXPECT_EQ(pending, "-1");
    }

    answer("share_send_record", R"({"id206": 77})");
    for (const QByteArray prompt : {"", "+5"}) {
        startShare();
        answer("update_share_status", R"({"prompt": ")" + prompt + R"("})");
        CGlobalData::g_sksharecomplete->send([&](const QString& text) { calls << text; });
        settle();
        EXPECT_EQ(pending, "-1");
    }
    EXPECT_THAT(sent("update_share_status", "id206"), ElementsAre("77", "77"));
    EXPECT_THAT(calls, ElementsAre("+5"));
}

} // namespace
} // namespace sockets
