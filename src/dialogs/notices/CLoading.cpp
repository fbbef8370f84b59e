#include "dialogs/notices/CLoading.h"

#include "platform/clock/Clock.h"
#include "platform/display/FrameAnimation.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CQApp.h"

namespace dialogs {

using namespace platform;
using shell::CQApp;

CLoading::CLoading() {
    if (!CQApp::THEME)
        return;
    if (const auto frames = CQApp::THEME->getTextures("Untitled-6"); !frames.empty())
        _mvloading = add<FrameAnimation>(frames);
}

void CLoading::initialize() {
    judge.add(_mvloading);
    Clock::frames().addEventListener(Event::EnterFrame, this, &CLoading::onFrame);
}

void CLoading::clean() {
    judge.purge();
    Clock::frames().removeEventListenersOf(this);
}

void CLoading::onFrame(Event& event) {
    if (stage())
        judge.advanceTime(event.data().toDouble() / 1000);
}

void CLoading::play() {
    if (_mvloading)
        _mvloading->play();
}

void CLoading::stop() {
    if (_mvloading)
        _mvloading->stop();
}

void CLoading::dispose() {
    clean();
    Container::dispose();
}

} // namespace dialogs
