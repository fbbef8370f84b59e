/*
 * Starts the application on the small stage and brings it to an empty screen. launch() adds an
 * application whose startGame() sets the shared theme, interface builder and height, then loads
 * the asset folders into the store it was given. skipAdvert() fills the table of the small design
 * and shows the empty screen.
 */
#include "support/SmallStageTest.h"

#include "platform/kit/AssetStore.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/startup/Orvik_KVZ7_APhone.h"
#include "toolkit/layoutbuilder/DefaultAssetMediator.h"
#include "toolkit/layoutbuilder/UIBuilder.h"

namespace support {

using namespace shell;

namespace {

// Builds the interface without fitting the live design to the stage, and without the start screen.
class SmallApplication : public Orvik_KVZ7_APhone {
    void startGame(const CAuxPhone::StorePtr& assets) override {
        CQApp::THEME = assets;
        CQApp::uiBuilder =
            std::make_shared<toolkit::UIBuilder>(std::make_shared<toolkit::DefaultAssetMediator>(assets));
        CQGlobal::FULLSCREENHEIGHT = CQGlobal::UI_HEIGHT;
        // The handler is set up after the theme, builder and height, which are shared state of the
        // shell.
        CMain::instance()->initializeHandler();

        for (const char* folder : {"/textures1/2x", "/layouts1/2x", "/layouts640"})
            assets->enqueue(platform::Runtime::packagePath() + folder);
        assets->loadQueue({.onComplete = [] { CExchageInfo::instance().bAssertFinished = true; },
                           .onError = [](const QString& error) { ADD_FAILURE() << error; }});
        clearChildren();
    }
};

} // namespace

void SmallStageTest::launch() {
    stage().overlay().add<SmallApplication>();
}

void SmallStageTest::skipAdvert() {
    SmallTable().doMap();
    // The table has no row for the empty screen, so it is added here before show() asks for it.
    addScreen<toolkit::CMControl7>(EmptyScreen);
    show(EmptyScreen);
}

} // namespace support
