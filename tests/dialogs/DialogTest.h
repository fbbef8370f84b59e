#pragma once

// A plain screen at the root's scale, with the package's assets, for dialogs that need no server.

#include "platform/display/Quad.h"
#include "shell/hubs/CExchageInfo.h"
#include "support/StageTest.h"
#include "toolkit/placement/CPosUtil.h"

class DialogTest : public support::StageTest {
protected:
    explicit DialogTest(QSize stageSize = {1080, 2340}) : StageTest(stageSize) {
        shell::CExchageInfo::instance().setAssets(loadPackageAssets(), 2);
        screen->setScale(toolkit::CPosUtil::viewscalex);
        screen->add<platform::Quad>(1125, 2440, 0xF9F9F9)
            ->addEventListener(platform::TouchEvent::Type, screen.get(), [this](platform::TouchEvent& event) {
                screenTaps += event.getTouch(screen.get(), platform::TouchPhase::Ended) != nullptr;
            });
    }

    // A close handler that notes its result.
    auto noting() {
        return [this](const QVariant& result) { results << result; };
    }

    void finishOpening() { advance(300); }

    platform::ContainerPtr screen = stage().add<platform::Container>();
    QVariantList results;
    int screenTaps = 0;
};
