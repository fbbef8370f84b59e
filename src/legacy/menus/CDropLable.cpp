/*
 * Draws one menu entry and turns a tap anywhere on it into "select", provided it is enabled at
 * that moment.
 */
#include "legacy/menus/CDropLable.h"

#include "model/constants/CFMacro.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using model::CFMacro;

CDropLable::CDropLable(const QString& caption, const QString& icon)
    : defaulttx(CFMacro::TEXTFORMAT_28_14()), lbname(addLabel(*this, {89, 23, 120, 36}, defaulttx, caption)) {
    lbname->setHitAreaExtra(5);
    setPic(icon);
    addEventListener(platform::TouchEvent::Type, this, [this](platform::TouchEvent& event) {
        if (m_enabled && toolkit::isTap(event, this))
            dispatchEventWith("select");
    });
}

void CDropLable::setPic(const QString& icon) {
    m_pic = icon;
    showPicture(m_icon, icon, {30, 21, 37, 37});
}

void CDropLable::setEnable(bool enabled) {
    m_enabled = enabled;
    // Only the caption's format shows the state; the listener stays and checks m_enabled at each
    // tap.
    lbname->setFormat(enabled ? defaulttx : CFMacro::TEXTFORMAT_28());
}

} // namespace legacy
