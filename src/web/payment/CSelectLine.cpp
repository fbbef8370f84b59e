#include "web/payment/CSelectLine.h"

#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace web {

using shell::CQApp;
using toolkit::CPosUtil;
using toolkit::MyImageEx;

CSelectLine::CSelectLine(const QString& iconName, const QString& name) {
    CPosUtil::setPos(add<MyImageEx>(CQApp::texture(iconName)), 31, 0, 42, 42);

    const auto label = add<toolkit::MyLabelEx>(107, 37, name, model::CFMacro::TEXTFORMAT_23());
    label->setColor(0xAAAAAA);
    CPosUtil::setPos(label, 81, 4, 107, 37);
    CPosUtil::setPos(add<MyImageEx>(CQApp::texture("culine_02")), 0, 55, 640, 3);

    m_check = add<MyImageEx>();
    m_check->setName("check" + name);
    setState(false);
    m_check->setHitAreaExtra(20 * CPosUtil::mainscale);
    m_check->addEventListener(platform::TouchEvent::Type, this, &CSelectLine::onTouch);
}

void CSelectLine::setState(bool selected) {
    m_state = selected;
    m_check->setTexture(CQApp::texture(selected ? "downicon02" : "downicon02a"));
    CPosUtil::setPos(m_check, 556, 5, 34, 34);
}

void CSelectLine::onTouch(platform::TouchEvent& event) {
    if (!toolkit::isTap(event, m_check.get()))
        return;
    setState(!m_state);
    bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
}

} // namespace web
