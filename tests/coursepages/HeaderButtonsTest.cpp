/*
 * Taps three header buttons on a page and compares the events they raise with the look they take
 * on. The tests put their button on the page with place(), which counts its event at the stage in
 * raised. Count and look are checked apart, because one can change without the other or before it.
 */
#include "coursepages/buttons/CExITButton.h"
#include "coursepages/buttons/CExpandBtn.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "toolkit/screens/CMControl7.h"

namespace {

using namespace coursepages;

class HeaderButtonsTest : public support::AppTest {
protected:
    void SetUp() override {
        startSignedIn();
        page = shell::CMain::instance()->add<toolkit::CMControl7>();
    }

    template <class Button, class... Arguments>
    std::shared_ptr<Button> place(const QString& event, Arguments... arguments) {
        const auto button = page->add<Button>(arguments...);
        button->setPosition(300, 600);
        button->addEventListener(event, &stage(), [this] { ++raised; });
        frame();
        return button;
    }

    std::shared_ptr<toolkit::CMControl7> page;
    int raised = 0;
};

TEST_F(HeaderButtonsTest, ACounterTogglesOnlyForARegisteredUserAndIgnoresDrags) {
    const auto button = place<CITButton>("saux_selectedChanged", "playicon03", "playicon03a", "3218", 28, 18);
    tapText("3218");
    EXPECT_TRUE(button->contains(findTexture("playicon03a")));

    // A tourist's tap still raises the event, so the count goes from 1 to 2, but the button stays
    // selected as the first tap left it.
    shell::CGlobalData::g_userinfo->user_type = model::CUserInfo::USERTYPE_TOURIST;
    tapText("3218");
    EXPECT_TRUE(button->select());
    EXPECT_EQ(raised, 2);

    const QPointF point = centreOf(button.get());
    press(point);
    frame();
    EXPECT_LT(button->scaleX(), 1);
    // Set between press and release, so that the release ends a drag: it raises nothing, yet the
    // button must return to full size.
    page->setMDraging(true);
    release(point);
    frame();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(HeaderButtonsTest, TheHeartAnimatesOnlyBeforeItTurnsOn) {
    const auto button = place<CExITButton>("saux_selectedChanged", "fava", "favb", "", 53, 53);
    // A round raises two events, so the counts before it are 0 and 2. Turning on is reported only
    // after the animation, turning off at once.
    for (const int round : {0, 2}) {
        tapTexture("fava");
        EXPECT_EQ(raised, round);
        advance(500);
        EXPECT_TRUE(button->select());
        tapTexture("favb");
        EXPECT_EQ(raised, round + 2);
    }
}

TEST_F(HeaderButtonsTest, TheExpanderReportsAtOnceAndChangesItsLookLater) {
    const auto button = place<CExpandBtn>("saux_uiClick", "more01", "more02");
    button->clean();
    button->create();
    tapText("展开");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(showsText("收起"));
    advance(200);
    EXPECT_TRUE(showsText("收起"));
}

} // namespace
