// What a person can do in the stand-in's pages, from the tap to the server's state.

#include "ResidentPageTest.h"

#include "shell/navigation/CMapHandle.h"
#include "shell/root/CMain.h"

using shell::CMain;

namespace {

class StandInPagesTest : public ResidentPageTest {
protected:
    void SetUp() override { startSignedIn(); }

    // Goes by way of adregister, so that each address is opened from the same screen, whatever
    // page the round before left open.
    void openAddress(const QString& address) {
        show("adregister");
        CMain::instance()->onview1(address);
    }

    // The path ends in "uid=".
    void open(const QString& path) { openAddress(shell::CMapHandle::signedPage(path)); }

    // For the application's own texts, not those in a page. The pause lets the text come to rest,
    // so that the tap lands on it.
    void tapWhenShown(const QString& text) {
        ASSERT_TRUE(waitUntil([&] { return findText(text); })) << text;
        advance(600);
        tapText(text);
    }

    // Plays WeChat's part: confirms the dialog, lets the application settle so that its payment
    // request can go out, and then reports success.
    void payWithWeChat() {
        tapWhenShown("确定");
        settle();
        services().weChat.report("pay_ok", "0");
    }
};

TEST_F(StandInPagesTest, EveryAddressHasAPage) {
    const struct {
        const char* name;
        const char* path;
        const char* says;
    } pages[] = {
        {"article", "html/#/infodetail?id=7001&uid=", "安心入睡"},
        {"post", "html/#/commdetail?id=7503&uid=", "少放点糖"},
        {"purchase", "html/#/contentDetail?cid=904&uid=", "立即购买"},
        {"goods", "goods.php?flag=goods_detail&id=5001&uid=", "毛绒玩偶"},
        {"shop", "html/#/infolist?uid=", "晚安小熊"},
        {"coupons", "coupon.php?flag=list&uid=", "新人专属"},
        {"points", "html/points_earn.html?uid=", "可用积分"},
        {"stored-value", "html/#/transition?uid=", "绑定储值卡"},
        {"notices", "html/notice.html?uid=", "欢迎来到"},
        {"about", "html/about.html?uid=", "笑声中成长"},
        {"shared", "share.php?id=10101&uid=", "小兔跳跳操"},
        {"cards", "html/#/ownheartlan?uid=", "慢慢长大"},
        {"tickets", "html/#/ticket?uid=", "还没有票券"},
        {"likes", "html/#/ownlikeme?uid=", "赞我的"},
    };
    // Gives the user a card before the first page is opened, so that the cards page has something
    // to list.
    server().editState([](standin::State& state) {
        state.addRecord(
            "cards",
            {{"uid", standin::demo::uid}, {"language", "1001"}, {"picture", "/pictures/paper-2001.jpg"}});
    });
    for (const auto& page : pages) {
        open(page.path);
        // A page that fails ends the whole test here, so the addresses after it are not tried.
        ASSERT_TRUE(pageSays(page.says)) << page.name;
        look(QString("page-") + page.name);
    }
}

TEST_F(StandInPagesTest, AWrongSignatureIsRefused) {
    for (const char* path : {"cart.php?flag=list&uid=", "html/#/daily_signin?uid="}) {
        // The address is signed for user 10001 and the uid is changed afterwards, so the signature
        // no longer fits. This relies on the signed-in user being 10001; with another, the
        // replacement would change nothing.
        openAddress(shell::CMapHandle::signedPage(path).replace("uid=10001", "uid=10002"));
        EXPECT_TRUE(pageSays("链接已失效")) << path;
    }
}

TEST_F(StandInPagesTest, SigningInEarnsPointsOnceADay) {
    const int points = account().points;
    CMain::instance()->onsign();
    tapOnPage("[data-do=signIn]");
    ASSERT_TRUE(pageSays("已连续签到 1 天"));
    look("page-sign-in");
    // Enables the button again by script, so that a second tap goes through and the refusal can be
    // seen. The points must have risen by 10 once, not by 20.
    inPage("document.querySelector('[data-do=signIn]').disabled = false");
    tapOnPage("[data-do=signIn]");
    ASSERT_TRUE(pageSays("今天已经签到过啦"));
    EXPECT_EQ(account().points, points + 10);

    tapOnPage("[data-send^=signin_share_note]");
    // The list of calls is empty until the share arrives, so this is checked before back() is
    // used.
    ASSERT_TRUE(waitUntil([&] {
        return !services().weChat.calls.empty() &&
               services().weChat.calls.back().arguments.join("").contains("签到啦");
    }));
}

TEST_F(StandInPagesTest, TheCommunityOpensPostsAndArticlesAndIsReturnedTo) {
    show("homeland");
    // One post and one article, each opened from the community and left by the page's own back
    // button.
    for (const auto& [selector, says] : {std::pair("[data-post='7502']", "今晚一定睡得特别香"),
                                         std::pair("[data-article='7002']", "先挑一件")}) {
        tapOnPage(selector);
        ASSERT_TRUE(pageSays(says));
        tapOnPage(".back");
        ASSERT_TRUE(reaches("homeland"));
        ASSERT_TRUE(pageSays("大家在聊"));
    }
}

TEST_F(StandInPagesTest, AnOwnPostIsDeletedAndLeavesTheCommunity) {
    // The title holds markup on purpose. The page must show the tags as plain text, since
    // textContent would not contain them had they been parsed.
    server().editState([](standin::State& state) {
        state.addRecord("photos",
                        {{"uid", standin::demo::uid}, {"outside", "1"}, {"title", "<b>朵朵会跳了</b>"}});
    });
    show("homeland");
    ASSERT_TRUE(pageSays("<b>朵朵会跳了</b>"));
    // The selector matches every post and takes the first, so the new post has to head the list.
    tapOnPage("[data-post]");
    tapOnPage("[data-do=removePost]");
    ASSERT_TRUE(reaches("homeland"));
    ASSERT_TRUE(pageSays("大家在聊"));
    // Searches without the tags, which finds the title in either form.
    EXPECT_FALSE(pageText().contains("朵朵会跳了"));
}

TEST_F(StandInPagesTest, TheCourseTabsOpenTheirCourses) {
    show("fenlingkecheng");
    for (const auto& [id, episode] :
         {std::pair("301", "云云来了"), std::pair("202", "小海豚"), std::pair("103", "熊猫小饭团")}) {
        tapOnPage(QString("[data-course='%1']").arg(id));
        ASSERT_TRUE(reaches("onevideo"));
        EXPECT_TRUE(showsText(episode)) << id;
        // The tap has led to onevideo, so the tab is shown again for the next round.
        show("fenlingkecheng");
    }
    tapText("精品");
    ASSERT_TRUE(pageSays("免费试看"));
    tapOnPage("[data-send^='video:']");
    ASSERT_TRUE(waitUntil([&] { return services().video.shown; }));
    // Ends the trial video, so that the page can be tapped again.
    services().video.finish();
    tapOnPage("[data-course='904']");
    EXPECT_TRUE(reaches("onesoundbuy"));
}

TEST_F(StandInPagesTest, ALockedCourseIsBoughtFromTheSelectedCourses) {
    show("subjectkecheng");
    tapOnPage("[data-course='903']");
    ASSERT_TRUE(reaches("onevideobuy"));
    advance(600);
    // Tapping the lock leads from the course to its purchase page, where the buying is done.
    tapTexture("shipinsuo02");
    tapOnPage("[data-do=buy]");
    payWithWeChat();
    ASSERT_TRUE(pageSays("开始学习"));
    EXPECT_TRUE(account().purchases.contains("903"));

    // Leads back to the same course, which now shows its episode and no lock.
    tapOnPage("#learn");
    ASSERT_TRUE(reaches("onevideobuy"));
    advance(600);
    EXPECT_TRUE(showsText("浮起来的鸡蛋"));
    EXPECT_FALSE(findTexture("shipinsuo02"));
    // From the bought course this opens the purchase page once more, and its back button then
    // returns to the tab where the test began.
    tapTexture("playicon11");
    ASSERT_TRUE(pageSays("开始学习"));
    tapOnPage(".back");
    EXPECT_TRUE(reaches("subjectkecheng"));
}

// The same course 904 opens the screen onesoundbuy from the course tab, but its purchase page from
// the shop.
TEST_F(StandInPagesTest, TheShopSellsALockedCourseOnItsPurchasePage) {
    show("score");
    ASSERT_TRUE(pageSays("全积分兑换"));
    tapText("优选");
    tapOnPage("[data-course='904']");
    EXPECT_TRUE(pageSays("立即购买"));
}

TEST_F(StandInPagesTest, GoodsGoThroughTheCartIntoAPaidOrder) {
    show("score");
    ASSERT_TRUE(pageSays("全积分兑换"));
    tapText("优选");
    tapOnPage("[data-goods='5001']");
    ASSERT_TRUE(pageSays("商品详情"));
    tapWhenShown("加入购物车");
    ASSERT_TRUE(pageSays("已加入购物车"));
    // Opens the cart from the header of the goods page. The amount it shows, 118, has to be the
    // price of the order later.
    tapOnPage("header [data-open]");
    tapOnPage("[data-action=add_to_cart]");
    ASSERT_TRUE(pageSays("¥118"));
    look("page-cart");

    tapOnPage("[data-do=checkOut]");
    payWithWeChat();
    ASSERT_TRUE(pageSays("待发货"));
    look("page-orders");
    // Read from the server's records and not from the page: the order carries the price as a
    // number, and paying has emptied the cart.
    EXPECT_EQ(server().state().records["orders"].value(0)["price"], 118);
    EXPECT_TRUE(server().state().records["cart"].isEmpty());
}

} // namespace
