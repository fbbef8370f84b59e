/*
 * Drives the page tabs, the parenting strip, the counter button and the notification bar inside
 * the running application, as a guest. Controls made by `put` live in the active screen's panel
 * layer and report their choices into `selections`, while navigation events are caught on the
 * screen by `intercept` and land in `heard`. Both lists keep growing unless a test clears them.
 * `intercept` binds to the screen that is active at the call, so it has to follow `show`.
 */
#include "ContentTest.h"

#include "coursehome/common/CPNButton.h"
#include "coursehome/topbars/CPageTop.h"
#include "coursehome/topbars/CParentingTab.h"
#include "legacy/home/CInfoKuang.h"
#include "model/home/CHomeData.h"
#include "model/legacy/CSubjectKCData.h"
#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/events/MyEventTypes.h"

namespace coursehome {
namespace {

using shell::CGlobalData;
using testing::ElementsAre;

class BarsTest : public ContentTest {
protected:
    void SetUp() override { startAsGuest(); }

    template <class T, class... Arguments>
    std::shared_ptr<T> put(Arguments&&... arguments) {
        const auto& panel = screen<toolkit::CMControl7>(activeScreenId())->getpanelLayer();
        auto control = panel->add<T>(std::forward<Arguments>(arguments)...);
        control->setY(700);
        control->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this,
                                  [this](platform::Event& event) { selections << event.data(); });
        return control;
    }

    // The label's parent must be a CPageTopBtn: the cast is to a reference, so another parent type
    // throws std::bad_cast instead of returning false.
    bool isSelected(const QString& tab) const {
        return dynamic_cast<CPageTopBtn&>(*findText(tab)->parent()).bselect();
    }

    QVariantList selections;
};

TEST_F(BarsTest, EveryTabButTheCurrentRaisesItsEvent) {
    struct Case {
        const char *screen, *tab, *event, *column;
    };
    for (const Case& c :
         {Case{"duzedokecheng", "看看", "fnkc", "144"}, Case{"duzedokecheng", "精品", "sbkc", "143"},
          Case{"hotcat", "心语", "xinyu", "289"}}) {
        show(c.screen);
        intercept(c.event);
        // `heard` still holds the event of the previous case; without clearing, the second case
        // would count 2.
        heard.clear();
        tapText(c.tab);
        EXPECT_EQ(heard.size(), 1) << c.tab;
        EXPECT_EQ(lastClick()[0], c.column);
    }
    EXPECT_TRUE(services().alert.open.empty());

    show("duzedokecheng");
    intercept("ybkc");
    heard.clear();
    tapText("最新");
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(isSelected("最新"));
    EXPECT_FALSE(isSelected("精品"));
}

TEST_F(BarsTest, AFirstRunIsAskedForTheBabysDetails) {
    intercept("fnkc");
    shell::CExchageInfo::instance().bFirst = true;
    tapText("看看");
    ASSERT_EQ(services().alert.open.size(), 1u);
    EXPECT_THAT(services().alert.open[0].buttons, ElementsAre("取消", "完善信息"));

    // The first alert was never answered, so a count still at 1 means that this tap added none.
    shell::CExchageInfo::instance().bModifyInfo = true;
    tapText("看看");
    EXPECT_EQ(services().alert.open.size(), 1u);
}

TEST_F(BarsTest, AHostMovesTheCurrentTab) {
    const auto bar = put<CPageTop>(3);
    bar->create();
    bar->setpos(3);
    intercept("fnkc");
    // The listener is kept by the bar itself, so it captures a raw pointer; a captured shared_ptr
    // would make the bar keep itself alive.
    bar->addEventListener("fnkc", this, [host = bar.get()] { host->setpos(1); });
    tapText("看看");
    // The listener has moved the bar to position 1 by now, so this tap hits the current tab and
    // `heard` stays at 1.
    tapText("看看");
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(isSelected("看看"));
    EXPECT_FALSE(isSelected("精品"));

    auto& subjects = *CGlobalData::g_subjectkcdata;
    subjects.abtn = {{"", "1", "一"}, {"", "2", "二"}, {"", "3", "三"}};
    // Flag index 3 belongs to the fourth entry, pushed below. The dot is expected once that entry
    // exists, and gone after its tab is tapped.
    subjects.aflag = {false, false, false, true};
    bar->update();
    EXPECT_EQ(findText("三"), nullptr);
    subjects.abtn.push_back({"", "4", "四"});
    bar->update();
    EXPECT_NE(findTexture("dot-01"), nullptr);
    intercept("sbkc");
    tapText("四");
    EXPECT_EQ(selections.last().toMap()["id"], "4");
    EXPECT_EQ(findTexture("dot-01"), nullptr);
}

TEST_F(BarsTest, TheParentingStripSlidesToItsSelection) {
    QStringList& names = CGlobalData::g_yehtdata->m_artx;
    const auto strip = put<CParentingTab>();
    strip->create();
    // Turns stage pixels into units of a 640 wide layout: a left edge at 371.25 px gives 371.25 *
    // 640 / 1080 = 220.
    const auto left = [&](int tab) { return findText(names[tab])->boundsIn(nullptr).left() * 640 / 1080; };

    tapText(names[3]);
    advance(400);
    screenshot("parenting-tabs");
    EXPECT_THAT(selections, ElementsAre(3));
    EXPECT_NEAR(left(3), 220, 1);

    const QPointF onTab = centreOf(findText(names[4]));
    drag(onTab, onTab - QPointF(100, 0));
    // Index 99 lies past the list and must leave the selection at 3, as must the drag that began
    // on tab 4.
    strip->setNindex(99);
    EXPECT_EQ(strip->nindex(), 3);

    names.resize(2);
    strip->clean();
    strip->create();
    advance(400);
    EXPECT_NEAR(left(0), 35, 1);
    // 650 px is about 385 layout units, a spot where the two remaining tabs must not react.
    // `selections` still holds just the 3 from the first tap.
    tap(QPointF(650, onTab.y()));
    EXPECT_THAT(selections, ElementsAre(3));
}

TEST_F(BarsTest, TheCounterButtonShowsItsStateAndReportsEveryRelease) {
    const auto button = put<CPNButton>("sc02", "sc01", "10000", 29, 25);
    button->setstate(true);
    button->setExstate();
    EXPECT_EQ(findTexture("sc02"), nullptr);

    for (const bool feedback : {true, false}) {
        // The flag governs the shrinking to 0.9 under the finger, not the report: both releases
        // end up in `selections`.
        button->enable(feedback);
        press(centreOf(findText("10000")));
        EXPECT_EQ(button->scaleX(), feedback ? 0.9 : 1);
        release(centreOf(findTexture("sc01")));
        EXPECT_EQ(button->scaleX(), 1);
    }
    EXPECT_EQ(selections.size(), 2);
}

TEST_F(BarsTest, TheNotificationBarOpensOrDismissesItsNotice) {
    EXPECT_TRUE(findAll<legacy::CInfoKuang>().empty());
    auto& home = *CGlobalData::g_homedata;
    home.setinfo("新课上线", "https://example.com/notice", "106", "", "", "", "42");
    const auto bar = put<legacy::CInfoKuang>();
    bar->play("新课上线");
    // A second text while the first is showing must not replace it; the first title is tapped
    // further down.
    bar->play("另一条");
    advance(600);
    EXPECT_NE(findTexture("lb02"), nullptr);

    intercept("webview");
    intercept("close");
    tapTexture("2_09");
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(home.info.title.isEmpty());
    // Type and item are the third and seventh arguments given to `setinfo` above.
    EXPECT_THAT(lastClick(), ElementsAre("355", "106", "42"));

    tapText("新课上线");
    // One event came from the dismissal and two from the title. The address is still delivered
    // although the dismissal emptied the stored title.
    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[1]["url"], "https://example.com/notice");

    bar->stop();
    advance(600);
    EXPECT_EQ(findTexture("lb02"), nullptr);
    EXPECT_EQ(findText("新课上线"), nullptr);
}

} // namespace
} // namespace coursehome
