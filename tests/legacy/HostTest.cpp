/*
 * Checks the ground that the other small-stage tests stand on: a 640 by 1136 stage, an empty first
 * screen, and a "back" event that returns to it.
 */
#include "support/SmallStageTest.h"

#include "toolkit/placement/CPosUtil.h"

namespace {

using HostTest = support::SmallStageTest;

TEST_F(HostTest, RunsTheShellAtScaleOne) {
    startSignedIn();
    EXPECT_EQ(activeScreenId(), EmptyScreen);
    EXPECT_EQ(toolkit::CPosUtil::getWidth(), 640);
    EXPECT_EQ(screen(EmptyScreen)->height(), 1136);

    addScreen<toolkit::CMControl7>("adregister", {{"back", EmptyScreen}});
    show("adregister");
    raise("back");
    EXPECT_EQ(activeScreenId(), EmptyScreen);
}

} // namespace
