/*
 * Places two buttons and a dividing line on the comment bar, with one handler shape serving both:
 * raise the button's event, then hide.
 */
#include "web/bars/CBBarWithDeleteComment.h"

#include "model/constants/CFMacro.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

CBBarWithDeleteComment::CBBarWithDeleteComment() : SlidingBar(CommentBarHeight) {
    addGround();
    addChoice("删  除", 45, Delete);
    addChoice("取  消", 391, Cancel);
    // Covers 319 to 321, centred on 320.
    addRectangle({319, 0, 2, CommentBarHeight + 1}, 0xD9DADA);
}

void CBBarWithDeleteComment::addChoice(const QString& caption, double x, const char* event) {
    constexpr double Height = 60;
    const auto button = add<toolkit::MyButtonEx>(nullptr, caption);
    button->setTextFormat(model::CFMacro::TEXTFORMAT_28_4());
    toolkit::CPosUtil::setPos(button, x, (CommentBarHeight - Height) / 2, 217, Height);
    button->addEventListener(toolkit::ButtonEx::Triggered, this, [this, event] {
        // Raised before hiding, so listeners run before dohide() has changed anything.
        dispatchEventWith(event);
        dohide();
    });
}

} // namespace web
