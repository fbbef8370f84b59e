/*
 * Replaces the packaged layouts in the theme with empty objects, then shows each screen of a
 * signed-in application and returns home, where it must still be at the end.
 */
#include "platform/kit/AssetStore.h"
#include "platform/kit/Navigator.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "support/AppTest.h"

namespace {

using namespace platform;
using DamagedLayoutTest = support::AppTest;

TEST_F(DamagedLayoutTest, EveryScreenReportsItAndTheApplicationGoesOn) {
    startSignedIn();
    const QString home = activeScreenId();
    // The frontmost comes first in findAll(), so back() is the navigator furthest behind.
    const QStringList ids = findAll<Navigator>().back()->screenIds();
    for (const QString& file : files::list(Runtime::packagePath()).filter("layouts").filter(".json"))
        shell::CQApp::THEME->addObject(file.section('/', -1).section('.', 0, 0), {});

    expectTrace("Layout not found");
    for (const QString& id : ids) {
        findAll<Navigator>().back()->showScreen(id);
        shell::CGlobalData::update();
        settle();
        show(home);
    }
    EXPECT_EQ(activeScreenId(), home);
}

} // namespace
