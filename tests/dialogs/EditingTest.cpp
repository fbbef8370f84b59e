/*
 * Tests the edit bar and the two-image toggle, collecting the values they report in results. The
 * bar's events are heard on the screen or on the bar itself, and the toggle is asked for its state
 * when it reports a change.
 */
#include "DialogTest.h"
#include "dialogs/editing/CEditCtrl.h"
#include "dialogs/editing/CImageBtn.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"

using namespace dialogs;
using namespace platform;

namespace {

using EditingTest = DialogTest;

TEST_F(EditingTest, TheEditBarTogglesAndIsResetByShowing) {
    const auto bar = screen->add<CEditCtrl>();
    screen->addEventListener("selectall", screen.get(),
                             [this](Event& event) { results << event.field("select"); });
    bar->addEventListener("deleteall", screen.get(), [this] { results << "delete"; });
    bar->create();
    // Cleaning and creating again must leave one working set of buttons, or the taps below would
    // report twice or not at all.
    bar->clean();
    bar->create();
    bar->doShow();
    finishOpening();
    screenshot("editbar");
    EXPECT_EQ(bar->y(), 2288);

    for (const char* caption : {"全  选", "取消全选", "全  选", "删  除"})
        tapText(caption);
    // Hidden while everything is selected, the bar must return with its first caption and raise no
    // further event.
    bar->doHide();
    bar->doShow();
    EXPECT_TRUE(showsText("全  选"));
    EXPECT_EQ(results, (QVariantList{true, false, true, "delete"}));
}

TEST_F(EditingTest, TheToggleSwapsItsImagesWhileEnabled) {
    const auto off = screen->add<toolkit::MyImageEx>(shell::CQApp::texture("wechat"));
    const auto on = screen->add<toolkit::MyImageEx>(shell::CQApp::texture("fznt"));
    const auto toggle = std::make_shared<CImageBtn>(off, on);
    toggle->addEventListener("saux_selectedChanged", screen.get(), [&] { results << toggle->select(); });
    tap(off);
    EXPECT_TRUE(on->visible() && !off->visible());
    tap(on);
    // A change made by code is silent: results holds only the two taps, and the tap on the
    // disabled toggle adds nothing.
    toggle->setSelect(true);
    toggle->eanble = false;
    tap(on);
    EXPECT_TRUE(toggle->select());
    EXPECT_EQ(results, (QVariantList{true, false}));
}

} // namespace
