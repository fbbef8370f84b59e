/*
 * Checks the start screen from launch to its "complete" event, with the agreement, the sign-in
 * choices, the advert and the skip buttons. New devices go through the agreement and the choices,
 * while guests get the advert. Most of the checks count completions, so the listener has to be in
 * place before the screen can finish. For guests, startWatching ensures this by holding back the
 * initialize reply.
 */
#include "platform/kit/Control.h"
#include "shell/hubs/CExchageInfo.h"
#include "support/AppTest.h"

#include <QJsonArray>

namespace {

class StartScreenTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    // Counts "complete" from now on.
    void watch() {
        screen("adregister")->addEventListener("complete", &m_owner, [this] { ++m_completions; });
    }

    // The initialize reply comes only once the test watches.
    void startWatching(Device device) {
        prepare(device);
        // Must be set before the launch, or the reply could arrive and the screen finish unheard.
        server().fail("initialize", {standin::Fault::Held});
        launchToStartScreen();
        watch();
        server().release();
        settle();
    }

    platform::Object m_owner;
    int m_completions = 0;
};

struct ShortStartScreenTest : StartScreenTest {
    ShortStartScreenTest() : StartScreenTest(ShortStage) {}
};

TEST_F(StartScreenTest, DecliningTheAgreementForgetsTheDeviceAndExits) {
    reachStartScreen(Device::New);
    advance(800);
    screenshot("start-agreement");
    tapNamed("_btncancel");
    // Pressing cancel only raises a question. The stored registration stays until the alert is
    // answered.
    EXPECT_TRUE(storageHas("reg.dat"));

    services().alert.answer("确定");
    frame();
    EXPECT_FALSE(storageHas("reg.dat"));
    EXPECT_TRUE(runtime().hasExited());
    // Without consent the push service must not have been called even once.
    EXPECT_TRUE(services().push.calls.empty());
}

TEST_F(StartScreenTest, AgreeingAndSkippingRunsTheWholeChain) {
    startAsNewDevice();
    watch();
    screenshot("start-choices");
    EXPECT_EQ(services().push.calls.size(), 1u);
    EXPECT_EQ(findNamed("_btnwb"), nullptr);
    advance(6000);
    // Six seconds pass with nothing requested beyond initialize: the choices wait for the user,
    // unlike the advert.
    EXPECT_EQ(server().actions(), QStringList{"initialize"});

    // The first skip fails on the server and must leave the screen usable, so the same button can
    // be tapped again.
    server().fail("edit_userinfo", {standin::Fault::ErrorReply, 1});
    tapNamed("_btnskipregister");
    settle();
    EXPECT_EQ(m_completions, 0);

    tapNamed("_btnskipregister");
    settle();
    EXPECT_EQ(m_completions, 1);
    // One from the start and one after the profile was accepted.
    EXPECT_EQ(server().count("initialize"), 2);
    for (const char* action : {"openning_ads", "get_coupons", "get_parenting_topics", "fav_data_getall"})
        EXPECT_EQ(server().count(action), 1) << action;
}

TEST_F(StartScreenTest, ComingBackFromTheLoginShowsTheChoicesOverTheSplash) {
    startAsNewDevice();
    tapNamed("_btnphone");
    settle();
    ASSERT_EQ(activeScreenId(), "login");
    raise("back");
    settle();

    ASSERT_EQ(activeScreenId(), "adregister");
    EXPECT_NE(findNamed("_btnskipregister"), nullptr);
    const QImage shown = screenshot("start-choices-again");
    // The mask drops the alpha byte, so only the colour near the corner is compared with the grey
    // of the empty picture.
    EXPECT_NE(shown.pixel(20, 20) & 0xFFFFFF, 0xAFAFAFu) << "the empty picture shows instead of the splash";
}

TEST_F(ShortStartScreenTest, SigningInWithWeChat) {
    startAsNewDevice();
    screenshot("start-choices-short");
    EXPECT_EQ(shell::CExchageInfo::instance().advimage.size(), ShortStage);

    tapNamed("_btnwx");
    // The tap alone makes two calls to the WeChat service; the grant reported next stands for the
    // user's answer there.
    EXPECT_EQ(services().weChat.calls.size(), 2u);
    services().weChat.report("denglu_ok", R"({"code":"grant"})");
    frame();
    settle();
    advance(900);
    EXPECT_EQ(server().lastRequest("edit_userinfo_wechat").parameter("code"), "grant");
    EXPECT_TRUE(showsText("登陆成功！"));
}

TEST_F(StartScreenTest, TheAdvertIsCountedAndEndsAfterFiveSeconds) {
    startWatching(Device::Guest);
    advance(1000);
    screenshot("start-advert");
    tap(QPointF(540, 1200));
    settle();
    EXPECT_EQ(server().lastRequest("stats").parameter("column_id"), "202");

    // The clock reaches 4700 ms, just short of five seconds, and then 5100 ms. The tap on the
    // advert neither ends nor prolongs it.
    advance(3700);
    EXPECT_EQ(m_completions, 0);
    advance(400);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(StartScreenTest, ASkipWaitsForTheSecondBatchAndLeavesOnce) {
    startWatching(Device::Guest);
    // A reference into the shared instance, so the test can play a second batch that is still
    // loading and then finishes.
    bool& batchLoaded = shell::CExchageInfo::instance().bAssertFinished;
    batchLoaded = false;
    tapNamed("_btnskip");
    tapNamed("_btnskip");
    advance(500);
    EXPECT_EQ(m_completions, 0);

    batchLoaded = true;
    // No further tap is needed: the waiting skip notices the flag within 120 ms.
    advance(120);
    EXPECT_EQ(m_completions, 1);
    // Runs past the advert's own end, which must not complete the screen a second time.
    advance(6000);
    EXPECT_EQ(m_completions, 1);
}

TEST_F(StartScreenTest, WithoutAnAdvertItLeavesAtOnce) {
    server().patchContent("openning_ads", {{"adslists", QJsonArray()}});
    startWatching(Device::Guest);
    EXPECT_EQ(m_completions, 1);
}

} // namespace
