/*
 * Slides the content vertically: slide puts it at a start height and tweens it to the end, while
 * show and slideUpBy differ only in the two heights they pass.
 */
#include "dialogs/base/CUpEffectDlg.h"

#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using shell::CQGlobal;
using toolkit::CPosUtil;

void CUpEffectDlg::show() {
    slide(CQGlobal::UI_HEIGHT, CQGlobal::FULLSCREENHEIGHT - 240);
}

void CUpEffectDlg::slide(double fromY, double toY) {
    if (!asset)
        return;
    AnimationClock::shared().removeTweens(asset.get());
    asset->setY(fromY);
    Tween::run(asset.get(), 0.2, {{"y", toY}});
}

void CUpEffectDlg::slideUpBy(double height) {
    // With a visible height of 1000 and a height of 300, the content moves from 1000 to 700.
    slide(CPosUtil::visibleHeight(), CPosUtil::visibleHeight() - height);
}

std::shared_ptr<Quad> CUpEffectDlg::addFiller(double x, double y, double width, double height) {
    const auto filler = std::make_shared<Quad>(1, 1);
    CPosUtil::setPos(filler, x, y, width, height);
    // The asset must be built by now, with a child at index 0 for the filler to cover.
    asset->addChildAt(filler, 1);
    return filler;
}

} // namespace dialogs
