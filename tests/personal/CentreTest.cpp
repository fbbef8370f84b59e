/*
 * Checks the personal centre page for guests and for signed-in users: where each entry leads, how
 * replies change the figures, and how the page scrolls and draws. Screens of other areas are
 * replaced by recorders before the taps, so a test can read which screen became active and which
 * calls it received. Many rounds open the page anew, since the tap before has left it. The last
 * test builds the personal screens on two stage heights.
 */
#include "PersonalTest.h"

#include "baselib/net/CSecret.h"
#include "baselib/settings/Settings.h"
#include "personal/centre/CNumDot.h"
#include "platform/display/Bitmap.h"
#include "socket/personal/CSKScore.h"
#include "standin/Demo.h"

namespace {

using namespace platform;
using Centre = support::PersonalTest;

TEST_F(Centre, AGuestIsLedToLoginExceptByTheTilesAndTheServiceRows) {
    startAsGuest();
    record("login");
    for (const char* name : {"_cat", "_btnEmail", "_btnSetting", "_txquan", "_txpoints", "_txnummoney",
                             "_txshare", "_txfeedback"}) {
        // Each tap ends on the login screen, so the page has to be opened again for the next name.
        show("personaldef");
        tapNamed(name);
        EXPECT_EQ(activeScreenId(), "login") << name;
    }

    show("personaldef");
    for (const char* name : {"_imgbaby", "_imgMoney", "_btnphone"})
        tapNamed(name);
    EXPECT_EQ(activeScreenId(), "personaldef");
    // The launcher holds just the telephone link, so the other two taps opened nothing outside the
    // app either.
    EXPECT_EQ(services().launcher.opened, QStringList{"tel:" + baselib::Settings::current().servicePhone});

    use("_btngzh");
    use("_btnok");
    // Compared before the next dialog, because the second copy replaces the clipboard text.
    EXPECT_EQ(services().clipboard.text, baselib::Settings::current().weChatOfficialId);
    use("_btncustomer");
    use("_btnok");
    EXPECT_EQ(services().clipboard.text, baselib::Settings::current().weChatCustomerId);
}

TEST_F(Centre, EachEntryOpensItsScreenOrItsSignedPage) {
    startSignedIn();
    const auto web = record("webview");
    for (const char* id : {"myfavorite", "mydownloaddetail", "buycourse"})
        record(id);

    const std::pair<const char*, const char*> screens[] = {
        {"_txnichen", "personalinfo"},        {"_btnSetting", "settings"}, {"_btnfavorite", "myfavorite"},
        {"_btndownload", "mydownloaddetail"}, {"_btncourse", "buycourse"}, {"_imgbaby", "personalbabyedit"},
        {"_imgMoney", "enterprise"}};
    // Without a photo the baby entry leads to the editor; with one it would lead to the
    // achievements.
    user().ababy.front().photo.clear();
    for (const auto& [name, id] : screens) {
        show("personal");
        tapNamed(name);
        EXPECT_EQ(activeScreenId(), id) << name;
    }

    // _imgMoney appears in both tables: it opens the enterprise screen while the user has no
    // enterprise name, and the member page once the name is set.
    const std::pair<const char*, const char*> pages[] = {
        {"_btnEmail", "html/notice.html?uid=10001"},
        {"_btnorder", "order.php?flag=order_list&uid=10001&slide=total"},
        {"_btnticket", "html/#/ticket?uid=10001"},
        {"_txquan", "coupon.php?flag=list&uid=10001"},
        {"_txnummoney", "html/#/transition?uid=10001"},
        {"_txpoints", "html/points_earn.html?uid=10001"},
        {"_btnpublish", "html/#/ownpublish?uid=10001"},
        {"_btnxiaoyu", "html/#/ownheartlan?uid=10001"},
        {"_btnreceive", "html/#/ownreply?uid=10001"},
        {"_btnreply", "html/#/ownreplyme?uid=10001"},
        {"_btnhitme", "html/#/ownlikeme?uid=10001"},
        {"_imgMoney", "html/#/quan?uid=10001"}};
    QStringList counted;
    for (const auto& [name, path] : pages) {
        show("personal");
        user().enterprisename = "向日葵";
        // Both logs are emptied in each round. Otherwise a stats request left from _btnorder would
        // also count for the entries after it, and the joined calls would begin with an older
        // address.
        server().clearRequests();
        web->calls.clear();
        tapNamed(name);
        settle();
        const QString call = web->calls.join('\n');
        // The timestamp differs from run to run, so the call is compared up to it and then from
        // its end, which names the screen it came from.
        EXPECT_TRUE(call.startsWith("setUrl " + server().webRoot() + path + "&timestamp="))
            << call.toStdString();
        EXPECT_TRUE(call.endsWith(" personal")) << name;
        if (server().lastRequest("stats").parameter("column_id") == "22")
            counted << name;
    }
    // Of the twelve entries, just these two report column 22.
    EXPECT_EQ(counted, (QStringList{"_btnorder", "_txpoints"}));
}

TEST_F(Centre, BalancesAndBadgesFollowTheRepliesInPlace) {
    startSignedIn();
    show("personal");
    EXPECT_TRUE(showsText(QString("昵称：") + standin::demo::nickname));

    // A count of "-3" leaves the badge as the row before it has set it.
    const std::pair<const char*, const char*> counts[] = {
        {"7", "7"}, {"123", "99"}, {"12", "12"}, {"-3", "12"}, {"0", ""}, {"5", "5"}, {"", ""}};
    for (const auto& [count, shown] : counts) {
        server().patchContent("points_total",
                              {{"points_total", "4321"}, {"order_num", QJsonObject{{"waitPay", count}}}});
        // Sent by hand, so the reply has to update the open page without another show().
        shell::CGlobalData::g_skscroe->send();
        settle();
        const auto* badge = dynamic_cast<personal::CNumDot*>(findNamed("_ndpay"));
        // A missing badge and a badge with empty text both count as showing nothing.
        EXPECT_EQ(badge ? dynamic_cast<TextField&>(*badge->getChildAt(1)).text() : "", shown) << count;
    }
    EXPECT_TRUE(showsText("4321"));
    // Applying the replies must leave the user record unmarked.
    EXPECT_FALSE(user().bDirty);
}

TEST_F(Centre, ADragOpensNothingAndBringsTheShareRowIntoReach) {
    startSignedIn();
    show("personal");
    // The drag starts on an entry that opens a web page when tapped, so a drag mistaken for a tap
    // would change the active screen.
    const QPointF entry = centreOf(findNamed("_btnreceive"));
    drag(entry, entry - QPointF(0, 450));
    advance(3000);
    EXPECT_EQ(activeScreenId(), "personal");

    use("_txshare");
    use("_copy");
    EXPECT_EQ(services().clipboard.text, baselib::Settings::current().downloadPage);
    EXPECT_TRUE(showsText("链接已复制到剪贴板！"));

    // Lets the message about the copied link run out before the share dialog is opened again.
    advance(ToastTime);
    use("_txshare");
    use("_wxcircle");
    ASSERT_FALSE(services().weChat.calls.empty());
    EXPECT_TRUE(services().weChat.calls.back().arguments.join(' ').contains("downInfo"));
    use("_txfeedback");
    EXPECT_EQ(activeScreenId(), "feedback");
}

TEST_F(Centre, TheEnterpriseTileNeverShowsAnotherCommunitysPicture) {
    startSignedIn();
    // One picture is wide and the other tall, so the tile also has to cope with a change of
    // proportions between visits.
    const QString red = server().serve("/red.png", bitmap::encodePng(picture(400, 100, 0xFF0000)));
    const QString blue = server().serve("/blue.png", bitmap::encodePng(picture(100, 400, 0x0000FF)));
    user().enterprisename = "向日葵";
    // Going back to red covers a picture that was loaded before, not just a new address.
    for (const QString& address : {red, blue, red}) {
        show("feedback");
        user().enterpriseulr = address;
        show("personal");
        const QColor expected = address == red ? Qt::red : Qt::blue;
        // Pictures arrive some time after the page opens, so the colour is polled. The centre is
        // sampled because it is covered whatever the picture's shape.
        EXPECT_TRUE(waitUntil([&] { return colorAt(centreOf(findNamed("_imgMoney"))) == expected; }));
    }
    EXPECT_TRUE(showsText("向日葵"));
}

// Every live screen on both stages. The fixture fails the test for a missing texture, layout or member.
struct Looks : support::PersonalTest, testing::WithParamInterface<int> {
    Looks() : PersonalFixture(QSize(1080, GetParam())) {}
};

TEST_P(Looks, EveryScreenBuildsAndItsLastRowCanBeReached) {
    startSignedIn();
    const QString height = QString::number(GetParam());
    // Settings has to stay last: the check after the loop looks for _btnexit on the screen that is
    // open then, and requires its lower edge to lie within the stage.
    for (const char* id : {"personaldef", "personalinfo", "personalnichen", "personalbabyedit", "feedback",
                           "enterprise", "enterprisecheck", "circleupload", "achieve", "settings"}) {
        show(id);
        rest();
        screenshot(QString("personal-%1-%2").arg(id, height));
    }
    EXPECT_LT(findNamed("_btnexit")->boundsIn(nullptr).bottom(), GetParam());

    show("personal");
    rest();
    screenshot("personal-centre-" + height);
    // Moves the content up by as much as 600 so that the feedback row, tapped below, is within
    // reach on the lower stage too.
    drag({540, 1500}, {540, 900});
    advance(3000);
    screenshot("personal-scrolled-" + height);
    tapNamed("_txfeedback");
    EXPECT_EQ(activeScreenId(), "feedback");
}

INSTANTIATE_TEST_SUITE_P(Personal, Looks, testing::Values(2340, 1920));

} // namespace
