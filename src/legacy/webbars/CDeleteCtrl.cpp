/*
 * Puts two buttons on a sliding bar, and each raises the event name it was built with.
 */
#include "legacy/webbars/CDeleteCtrl.h"

#include "model/constants/CFMacro.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

CDeleteCtrl::CDeleteCtrl() {
    addButton("删  除", 45, "delete");
    addButton("取  消", 391, "cancel");
    addDivider();
}

void CDeleteCtrl::addButton(const QString& caption, double x, const char* event) {
    const auto button = add<toolkit::MyButtonEx>(nullptr, caption);
    button->setTextFormat(model::CFMacro::TEXTFORMAT_28_4());
    toolkit::CPosUtil::setPos(button, x, 12, 217, 60);
    // Only the pointer to the name is captured, so the name must outlive the button, as the
    // constructor's string literals do.
    button->addEventListener(toolkit::MyButtonEx::Triggered, this, [this, event] {
        dispatchEventWith(event);
        doHide();
    });
}

} // namespace legacy
