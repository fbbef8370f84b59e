/*
 * Places the content by its middle and then grows it from a hundredth to full size. popIn does
 * both, so a subclass calls it after buildAsset; without an asset both steps do nothing.
 */
#include "dialogs/base/CEffectDlg.h"

#include "platform/clock/Tween.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using toolkit::CPosUtil;

void CEffectDlg::setdlgPos(double szx, double szy) {
    if (!asset)
        return;
    // The pivot must be the middle before the position is set, or the coordinates would place
    // another point.
    asset->centerPivot();
    asset->setPosition(szx == Centred ? CPosUtil::getWidth() / 2 : szx,
                       szy == Centred ? CPosUtil::visibleHeight() / 2 : szy);
}

void CEffectDlg::show() {
    if (!asset)
        return;
    AnimationClock::shared().removeTweens(asset.get());
    asset->setScale(0.01);
    Tween::run(asset.get(), 0.2, {{"scaleX", 1}, {"scaleY", 1}}, "easeOutBack");
}

void CEffectDlg::popIn() {
    setdlgPos();
    show();
}

} // namespace dialogs
