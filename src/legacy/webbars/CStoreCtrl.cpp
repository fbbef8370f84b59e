/*
 * Paints two coloured halves with a tappable caption on each, and each caption carries its own
 * event name. Showing and hiding switch visibility and place at once, without a tween.
 */
#include "legacy/webbars/CStoreCtrl.h"

#include "model/constants/CFMacro.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

CStoreCtrl::CStoreCtrl() {
    addQuad(*this, 0x74C8C5, {0, 0, FullWidth / 2, Height});
    addQuad(*this, 0xFC8071, {FullWidth / 2, 0, FullWidth / 2, Height});
    addCaption("加入购物篮", 94, "shopcat");
    addCaption("立即购买", 427, "buy");
}

void CStoreCtrl::addCaption(const QString& caption, double x, const char* event) {
    // A plain pointer, because the label's own listener captures it; an owning one would keep the
    // label alive through itself.
    auto* label = addLabel(*this, {x, 30, 200, 35}, model::CFMacro::TEXTFORMAT_26_1(), caption).get();
    label->setHorizontalAlign(platform::Align::Start);
    label->addEventListener(platform::TouchEvent::Type, this,
                            [this, label, event](platform::TouchEvent& touch) {
                                if (toolkit::isTap(touch, label))
                                    bubble(event);
                            });
}

void CStoreCtrl::doShow() {
    setVisible(true);
    setY(FullHeight - Height);
}

void CStoreCtrl::doHide() {
    setVisible(false);
    setY(FullHeight);
}

} // namespace legacy
