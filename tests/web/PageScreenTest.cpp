/*
 * Tests the screen that shows web pages together with its native bars, sheets and text field.
 * Pages are opened by address, which decides the layout and title; taps on native parts and inside
 * the page then drive both sides, and the checks cover the page's text, the server's requests and
 * the stage. While a sheet is open or a load has failed the page is not live, so the tests wait
 * for it to return before going on. The last two tests run on two stage heights, because the bars
 * and the page share that height.
 */
#include "PageScreenTest.h"

#include "coursepages/cells/EpisodeCell.h"
#include "model/items/CCBaseData.h"
#include "platform/kit/NativeTextField.h"
#include "shell/hubs/CQApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using web::CWBCtrl;

TEST_F(PageScreenTest, RoutesByItsOwnPatternsAndThenByTheServersRules) {
    startAsGuest();
    // The case of letters matters, as the two spellings of article.php show. An address that fits
    // two rules gets neither: article.php alone is an article and goods.php?flag=index has a bar,
    // but the two combined fall back to a plain page.
    const std::tuple<const char*, CWBCtrl::PageType, const char*> rows[] = {
        {"html/#/infoDetail?id=1", CWBCtrl::TYPE_ARTICLE, "积分商城"},
        {"html/#/ncommdetail?id=1", CWBCtrl::TYPE_ECOMMENT, ""},
        {"html/#/Quan?", CWBCtrl::TYPE_ALLWEBVIEW, "积分商城"},
        {"html/#/brandinfolist", CWBCtrl::TYPE_BAR, "积分商城"},
        {"html/#/activitylist", CWBCtrl::TYPE_ONLYBARFULL, "积分商城"},
        {"order.php?flag=order_list", CWBCtrl::TYPE_ALLWEBVIEW, "我的订单"},
        {"html/loading.html", CWBCtrl::TYPE_BUYER, "积分商城"},
        {"coupon.php", CWBCtrl::TYPE_TITLE, "我的优惠券"},
        {"goods.php?flag=goods_detail", CWBCtrl::TYPE_BUYER, ""},
        {"article.php?goods.php?flag=index", CWBCtrl::TYPE_ALLWEBVIEW, "积分商城"},
        {"notice_detail.html", CWBCtrl::TYPE_INTRODUCE, "消息详情"},
        {"article.php", CWBCtrl::TYPE_ARTICLE, "积分商城"},
        {"goods.php?flag=index", CWBCtrl::TYPE_BAR, "积分商城"},
        {"ARTICLE.php?active_my", CWBCtrl::TYPE_TITLEANDBAR, "我的活动"},
    };
    for (const auto& [url, type, title] : rows) {
        EXPECT_EQ(CWBCtrl::getlayouttype(url), type) << url;
        // Sets the title anew for every address, so an empty title from one row does not linger in
        // the next.
        controller().titleMatch(url);
        EXPECT_EQ(controller().data.title, title) << url;
    }
}

TEST_F(PageScreenTest, TagsTheAddressAndKeepsItsSignatureOutOfTheLog) {
    startSignedIn();
    openSigned("coupon.php?flag=list&uid=");
    const auto request = server().lastRequest("/v8/coupon.php");
    // The anchor at the end makes sure that the tags are the last thing in the address, in this
    // order.
    EXPECT_THAT(request.target.toStdString(),
                testing::ContainsRegex("&os=android&[-0-9A-F]{36}&systembar=0&stagewidth=1080$"));
    const QByteArray log = readStorage("application.log");
    EXPECT_TRUE(log.contains("setUrl:"));
    // The address is logged, but the value that signs it must not be readable there.
    EXPECT_FALSE(log.contains(request.parameter("queryid").toUtf8()));
}

TEST_F(PageScreenTest, AStalledLoadOffersARefresh) {
    startSignedIn();

    // A picture that is still to be fetched would fail too, with a toast of its own.
    for (int known = -1; known != server().count("/");) {
        known = server().count("/");
        advance(1000);
        settle();
    }
    server().stop();
    shell::CMain::instance()->onview1(shell::CMapHandle::signedPage("html/about.html?uid="));
    bool failed = false;
    view().addEventListener(platform::Event::Failed, &view(), [&] { failed = true; });
    ASSERT_TRUE(waitUntil([&] { return failed; }));
    EXPECT_TRUE(findTexture("backgrey"));
    // The refresh button comes some time after the failure. The limit on frames keeps the test
    // from hanging if it never appears.
    for (int tick = 0; tick < 583 && !findText("重新刷新"); ++tick)
        frame();
    advance(400);
    EXPECT_TRUE(showsText("网络被妖怪抓走了"));
    EXPECT_FALSE(pageIsLive());
    screenshot("web-stalled");

    // The same screen has to recover: once the server is back, one tap loads the page and removes
    // the button.
    server().start();
    tapText("重新刷新");
    EXPECT_TRUE(appears("关于云豚乐园"));
    EXPECT_TRUE(pageSays("玩乐中学习"));
    EXPECT_TRUE(pageIsLive());
    EXPECT_FALSE(findText("重新刷新"));
}

TEST_F(PageScreenTest, BackFromAShopListReloadsTheOpeningPageInANewView) {
    startSignedIn();
    openBare("?coupon.php");
    const auto first = page();
    const QString opening = view().location();
    navigate("?coupon.php&info_list.html");
    // Waits until the view has a history entry, so that a plain step back would be possible. The
    // checks below show that a new view is opened at the first address instead.
    ASSERT_TRUE(waitUntil([&] { return view().isHistoryBackEnabled(); }));

    tapTexture("playicon08");
    EXPECT_NE(page(), first);
    ASSERT_TRUE(waitUntil(pageIsLive));
    EXPECT_EQ(view().location(), opening);
}

TEST_F(PageScreenTest, APostIsLikedAndAnsweredOrTheAnswerCancelled) {
    startSignedIn();
    openBare("?html/#/commdetail?");
    // Before the page has sent its "init" the bar has no post to act on, so the tap opens no
    // editor.
    tapNamed("评论");
    EXPECT_FALSE(findText("发表"));

    // The third value is the number of likes and the last is the id of the post. One tap turns 8
    // into 9 and sends id 42.
    send("init:0,0,8,2,5,42");
    // The like stays on display even though the server turns the request down.
    server().fail("like_log");
    tapNamed("赞");
    settle();
    EXPECT_EQ(server().lastRequest("like_log").parameter("item_id"), "42");
    EXPECT_TRUE(findText("9") && findTexture("shejiaoicon04a"));

    // A field that shows only its prompt is empty.
    send("reply:id=1&name=%E8%8E%89%E8%8E%89");
    advance(600);
    EXPECT_EQ(platform::NativeTextField::shown().at(0)->text(), "回复莉莉:");
    // The field holds nothing but its prompt, so sending counts as cancelling and the page hears
    // "cancelReply:" without any text.
    tapText("发表");
    advance(600);

    send("del:id=77");
    advance(300);
    tapText("取  消");
    EXPECT_THAT(calls(), ElementsAre("cancelReply:", "submitCancelDel:"));

    // The native field must not outlast the screen.
    send("comment:");
    advance(600);
    send("refreshcircle:");
    EXPECT_FALSE(page());
    EXPECT_THAT(platform::NativeTextField::shown(), IsEmpty());
}

TEST_F(PageScreenTest, ThePageReturnsAfterCopyingEvenIfTheToastIsReplaced) {
    startSignedIn();
    openBare();
    send("share:1,2,http://a/b,title,text");
    ASSERT_TRUE(appears("复制链接"));
    tapTexture("fznt");
    ASSERT_TRUE(waitUntil([&] { return services().clipboard.text == "http://a/b"; }));
    EXPECT_FALSE(pageIsLive());

    shell::CQApp::bnetworkflag = true;
    // A second toast takes the place of the one shown after copying. The page must not wait for
    // the first one to end, or it would stay hidden.
    shell::CMain::instance()->toolstip("网络已切换");
    advance(3000);
    EXPECT_TRUE(pageIsLive());
}

TEST_F(PageScreenTest, ALockedCourseIsPaidThroughTheSheetAndReopensUnlocked) {
    startSignedIn();
    const QString course = standin::demo::lockedVideoCourse;
    show("buycourse");
    raise("buyvideoone", {{"pid", course}, {"tid", course}});
    // Waits for the course to load, then finds the episode by its id, which is the course id
    // followed by "03". FAIL ends just this lambda, not the test that calls it.
    const auto selectThirdEpisode = [&] {
        settle();
        advance(600);
        for (const auto* cell : findAll<coursepages::EpisodeCell>()) {
            if (cell->data()->id == course + "03")
                return tap(cell->localToGlobal({60, 200}));
        }
        FAIL() << "The course shows no third episode";
    };
    selectThirdEpisode();
    tapTexture("shipinsuo01");
    ASSERT_EQ(activeScreenId(), "webview");
    ASSERT_TRUE(waitUntil(pageIsLive));

    // The native view must step aside while the sheet is open.
    const auto openSheet = [&] {
        tapInPage(view(), "[data-do=buy]");
        ASSERT_TRUE(appears("支付宝"));
        EXPECT_FALSE(pageIsLive());
    };

    openSheet();
    tap(QPointF(540, 300));
    tapTexture("selicon01");
    EXPECT_TRUE(pageIsLive());
    EXPECT_TRUE(pageSays("已取消支付"));
    // Leaving the sheet must not start an order, and the page is told that the payment was
    // cancelled.
    EXPECT_EQ(server().count("init_pay_notify_log"), 0);

    // WeChat is preselected.
    services().launcher.installed.removeOne("weixin://");
    openSheet();
    tapText("确定");
    EXPECT_EQ(services().alert.open.at(0).text, "未安装微信应用！");

    for (const auto& [status, outcome] : {std::pair{"6001", "支付失败"}, std::pair{"9000", "已购买"}}) {
        openSheet();
        // The second tap on the same choice must not clear it, or the payment would not go to
        // Alipay.
        tapNamed("check支付宝");
        tapNamed("check支付宝");
        tapText("确定");
        services().alipay.report("result", QString("resultStatus=") + status + ",");
        EXPECT_TRUE(pageSays(outcome));
    }
    // Two payments reached Alipay, one per status; the cancelled sheet and the WeChat attempt
    // added none.
    EXPECT_EQ(services().alipay.calls.size(), 2);

    tapInPage(view(), "#learn");
    ASSERT_TRUE(waitUntil([&] { return activeScreenId() == "onevideobuy"; }));
    EXPECT_FALSE(page());
    // The same episode that showed a lock before now plays on the course screen, without opening
    // the shop page again.
    selectThirdEpisode();
    EXPECT_EQ(activeScreenId(), "onevideobuy");
    EXPECT_FALSE(findTexture("shipinsuo01"));
    EXPECT_TRUE(findTexture("playicon01"));
}

// The bars depend on the stage's height.
class PageBarsTest : public PageScreenTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can be used here although the base that provides it
    // is constructed after PageScreenTest.
    PageBarsTest() : PageScreenTest({1080, GetParam()}) {}

    // The stage height is part of the name, so the two runs do not overwrite each other's
    // pictures.
    void shoot(const QString& name) { screenshot(QString("web-%1-%2").arg(name).arg(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Stages, PageBarsTest, testing::Values(2340, 1920));

TEST_P(PageBarsTest, AnArticleIsFavouredCommentedOnSharedAndLeft) {
    startSignedIn();
    const QString home = activeScreenId();
    openSigned(QString("html/#/infodetail?id=") + standin::demo::article + "&uid=");
    // The bar's actions carry this id, so the test must not tap before the page has passed it on.
    ASSERT_TRUE(waitUntil([] { return shell::CQApp::id == standin::demo::article; }));
    expectInView(findNamed("收藏"));
    expectInView(findNamed("评论"));
    tapNamed("收藏");
    settle();
    EXPECT_EQ(server().lastRequest("fav_change").parameter("item_id"), standin::demo::article);
    EXPECT_TRUE(findTexture("dianzan02"));
    shoot("article");

    tapNamed("评论");
    advance(600);
    const QRectF field = platform::NativeTextField::shown().at(0)->viewPort();
    expectInView(field);
    expectInView(findText("发表"));
    tap(field.center());
    type("宝宝很喜欢！");
    shoot("editor");
    tapText("发表");
    ASSERT_TRUE(pageSays("宝宝很喜欢！"));
    advance(600);
    EXPECT_THAT(platform::NativeTextField::shown(), IsEmpty());

    tapInPage(view(), ".comment .delete");
    ASSERT_TRUE(appears("删  除"));
    expectInView(findText("删  除"));
    shoot("delete");
    tapText("删  除");
    ASSERT_TRUE(pageSays("评论已删除"));

    // Remembers where the page lies. While the sheet is open its place on the stage must not
    // change, and the native view has to return to exactly the same spot.
    const QRectF place = view().viewPort();
    tapInPage(view(), "#share");
    ASSERT_TRUE(appears("微信朋友圈"));
    EXPECT_FALSE(pageIsLive());
    EXPECT_EQ(page()->boundsIn(nullptr).toRect(), place.toRect());
    shoot("share");
    tapTexture("wxcircle");
    ASSERT_TRUE(waitUntil(pageIsLive));
    EXPECT_EQ(view().viewPort(), place);
    // Sharing counts once WeChat reports success; then the page thanks the user and the server is
    // told which article it was.
    services().weChat.report("share_ok");
    ASSERT_TRUE(pageSays("谢谢你的分享"));
    settle();
    EXPECT_EQ(server().lastRequest("stats").parameter("item_id"), standin::demo::article);

    tapInPage(view(), ".back");
    ASSERT_TRUE(waitUntil([&] { return activeScreenId() == home; }));
    settle();
    // Leaving the article reports it to the server once, not once for each way the page is closed.
    EXPECT_EQ(server().count("update_article_param"), 1);
    EXPECT_FALSE(page());
}

TEST_P(PageBarsTest, TheOtherBarsSurroundTheirPagesAndAct) {
    startSignedIn();
    openSigned("html/#/infolist?uid=");
    ASSERT_TRUE(pageSays("积分"));
    expectInView(findText("积分商城"));
    expectInView(findTexture("shopicon01"));
    // The page fills what the two bars leave: 2340 - 146 - 143 = 2051 on the tall stage and 1920 -
    // 146 - 143 = 1631 on the short one.
    EXPECT_EQ(view().viewPort(), QRectF(0, 146, 1080, GetParam() - 146 - 143));
    advance(1000);
    shoot("shop");
    tapTexture("shopicon01");
    // The cart has no native bars, so its page covers the whole stage. A single request shows that
    // it was not loaded twice.
    ASSERT_TRUE(waitUntil([&] { return view().viewPort() == stage().localBounds(); }));
    EXPECT_EQ(server().count("/v8/cart.php"), 1);

    // Only the present goods page hears the bar.
    openBare("?html/loading.html");
    send("inited:html/loading.html?other");
    advance(400);
    for (const char* caption : {"加入购物车", "立即购买"}) {
        expectInView(findText(caption));
        tapText(caption);
    }
    EXPECT_THAT(calls(), ElementsAre("add2cart:", "add2buy:"));
    shoot("goods");

    // Announcing another address swaps the bar in place, without loading a page: the buttons for
    // buying go and those for a post appear.
    send("inited:html/#/commdetail?");
    send("init:1,0,8,2,5,42");
    advance(400);
    EXPECT_FALSE(findText("立即购买"));
    expectInView(findNamed("赞"));
    shoot("post");

    send(R"(paydata:{"layer_title":"%E9%9C%80%E6%94%AF%E4%BB%98%20%C2%A599"})");
    ASSERT_TRUE(appears("需支付 ¥99"));
    // The sheet has to fit on the short stage as well, with its confirm button fully on it.
    EXPECT_TRUE(stage().localBounds().contains(findText("确定")->boundsIn(nullptr)));
    shoot("payment");
}

} // namespace
