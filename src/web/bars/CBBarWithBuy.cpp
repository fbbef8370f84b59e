/*
 * Builds a bar of two coloured halves with a caption on each, and turns a tap on a caption into a
 * bubbling event. The rectangles are added before the captions so that they lie behind them.
 */
#include "web/bars/CBBarWithBuy.h"

#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace web {

namespace {

constexpr double Height = 98;
constexpr double Half = 320;
constexpr double CaptionHeight = 35;

} // namespace

CBBarWithBuy::CBBarWithBuy() : SlidingBar(Height) {
    addRectangle({0, 0, Half + 1, Height + 2}, 0xFF5876);
    // The first rectangle ends at 321 and this one starts at 320, so no gap shows at the seam.
    addRectangle({Half, 0, Half + 1, Height + 2}, 0xFF911A);
    addCaption("加入购物车", 94, AddToCart);
    addCaption("立即购买", 427, Buy);
}

void CBBarWithBuy::addCaption(const QString& text, double x, const char* event) {
    const auto label = add<toolkit::MyLabelEx>(200, CaptionHeight, text, model::CFMacro::TEXTFORMAT_26_1());
    label->setHorizontalAlign(platform::Align::Start);
    toolkit::CPosUtil::setPos(label, x, (Height - CaptionHeight) / 2, 200, CaptionHeight);
    // The label is captured as a raw pointer; a shared one, held by the label's own listener,
    // would keep it alive for good.
    label->addEventListener(platform::TouchEvent::Type, this,
                            [this, event, caption = label.get()](platform::TouchEvent& touches) {
                                if (toolkit::isTap(touches, caption))
                                    bubble(event);
                            });
}

void CBBarWithBuy::doshow() {
    // Must precede the base call, or it would also end any tween which that call starts.
    baselib::CTweenUtil::removeAllTween();
    SlidingBar::doshow();
}

void CBBarWithBuy::dohide() {
    baselib::CTweenUtil::removeAllTween();
    SlidingBar::dohide();
}

} // namespace web
