/*
 * Checks the tab bar at the foot of the main screens and the music strip that belongs to it. The
 * fixture starts the application as a guest and registers plain screens that carry a bar under the
 * ids the tabs lead to, so a tap can be checked by the active screen's id. A track is announced
 * through the list of callbacks shared by the bars, as if playback had begun.
 */
#include "media/pictures/CLDImage.h"
#include "media/player/SSAudioPlayer.h"
#include "model/home/CBarData.h"
#include "platform/display/Bitmap.h"
#include "shell/RecordingScreen.h"
#include "shell/bar/CBarPTButton.h"
#include "shell/bar/CBottomBar.h"
#include "shell/bar/CMusicBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <QJsonArray>

namespace {

using namespace shell;

struct TabScreen : support::RecordingScreen {
    void initialize() override {
        RecordingScreen::initialize();
        createBottomBar(0);
    }
};

class BottomBarTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    void SetUp() override {
        // Patched before the start screen is reached, because the reply to this request is used on
        // the way there.
        server().patchContent("initialize", {{"first_tip", QJsonValue::Null}});
        reachStartScreen(Device::Guest);
        for (const char* id : {"duzedokecheng", "score", "personaldef"})
            CMain::instance()->navigator()->addScreen(id, std::make_shared<TabScreen>());
        show("duzedokecheng");
        advance(800);
    }

    // Looks up the active screen on each call, so after a switch it returns the new screen's bar.
    // The active screen must be a TabScreen.
    CBottomBar& bar() { return *screen<TabScreen>(activeScreenId())->bottombar(); }

    static void announce(const QString& title, const QString& cover) {
        for (const auto& update : CBottomBar::amusicbarfunc)
            update(title, cover);
    }
};

struct ShortBottomBarTest : BottomBarTest {
    ShortBottomBarTest() : BottomBarTest(ShortStage) {}
};

TEST_F(ShortBottomBarTest, RestsOnTheBottomEdgeAndSwitchesScreens) {
    // The bar's top plus its height has to meet the short stage's lower edge at 1920, within 2
    // units.
    EXPECT_NEAR(bar().localToGlobal({}).y() + bar().viewheightforweb(), 1920, 2);
    EXPECT_NE(findTexture("mainbtn01a"), nullptr);
    EXPECT_TRUE(findAll<CMusicBar>().empty());

    // Hiding and showing in a row must leave a bar that can still be tapped once the 400 ms are
    // over.
    bar().hidebar();
    bar().showbar();
    advance(400);
    tapTexture("mainbtn052");
    EXPECT_EQ(activeScreenId(), "score");
    // This is already the bar of "score", which was created with index 0.
    EXPECT_EQ(bar().nindex(), 0);
}

TEST_F(BottomBarTest, FiveServerButtonsGiveFourTabs) {
    QJsonArray buttons;
    // 购物 gets no tab, so five entries make four. 宝贝 moves up a place and must still open its own
    // screen.
    for (const char* name : {"首页", "圈子", "积分", "购物", "宝贝"})
        buttons.append(QJsonObject{{"name", name}, {"image", "mainbtn02"}, {"ximage", "mainbtn02a"}});
    CGlobalData::g_bardata->setbuttondata(buttons);
    frame();

    EXPECT_EQ(findAll<CBarPTButton>().size(), 4u);
    EXPECT_FALSE(showsText("购物"));
    tapText("宝贝");
    EXPECT_EQ(activeScreenId(), "personaldef");
}

TEST_F(BottomBarTest, TheStripFollowsTheTrack) {
    // Relies on the cover being the strip's fourth child. It is looked up anew each time, as the
    // strip may have been rebuilt.
    const auto cover = [&]() -> toolkit::MyImageEx& {
        return *static_cast<media::CLDImage&>(*findAll<CMusicBar>().at(0)->getChildAt(3)).getImage();
    };
    const auto showCover = [&](const QString& path, int side) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(0x339CD0);
        announce("小星星", server().serve(path, platform::bitmap::encodePng(picture)));
        // The mask has to take the size of the loaded picture, so the second, larger cover shows
        // that it does not stay at 200.
        return waitUntil([&] { return cover().mask() && cover().mask()->bounds().width() == side; });
    };
    EXPECT_TRUE(showCover("/small.png", 200));
    EXPECT_TRUE(showCover("/large.png", 400));
    screenshot("tab-bar");

    tapTexture("musicpause");
    EXPECT_NE(findTexture("musicplay"), nullptr);

    // 25 characters, long enough to press against the buttons.
    const QString longTitle = QString("很长的故事").repeated(5);
    announce(longTitle, "");
    frame();
    EXPECT_TRUE(showsText(longTitle));
    // An empty address must clear the previous cover.
    EXPECT_EQ(cover().texture(), platform::Texture::transparent());
    // The new announcement has brought the pause button back after the tap above, and the long
    // title must not push it into the close button.
    EXPECT_LT(findTexture("musicpause")->boundsIn(nullptr).right(),
              findTexture("dlgclose")->boundsIn(nullptr).left());

    tapTexture("dlgclose");
    EXPECT_TRUE(findAll<CMusicBar>().empty());

    // A closed strip returns with the next track; a tap on its cover then brings the audio player
    // to x = 0.
    announce("小星星", "");
    tap(centreOf(&cover()));
    advance(1200);
    EXPECT_NEAR(CMain::instance()->audioplayer()->x(), 0, 1);
}

} // namespace
