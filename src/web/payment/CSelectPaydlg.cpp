#include "web/payment/CSelectPaydlg.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/payment/CSelectLine.h"

namespace web {

using platform::Quad;
using shell::CQApp;
using toolkit::ButtonEx;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double Width = shell::CQGlobal::UI_WIDTH;
constexpr double PanelHeight = 351;
constexpr double FirstShown = 91;

constexpr double SlideSeconds = 0.3;

} // namespace

CSelectPaydlg::CSelectPaydlg(const QString& title) {
    // Pop-ups lie outside the root's scale. One factor for both axes keeps the icons round.
    setScale(CPosUtil::viewscalex);
    add<Quad>(CPosUtil::getWidth(), CPosUtil::visibleHeight(), 0x000000)->setAlpha(0.3);

    m_panel = add<platform::Container>();
    CPosUtil::setPos(m_panel->add<Quad>(1, 1, 0xFFFFFF), 0, 0, Width, PanelHeight + 1);
    const auto label = m_panel->add<toolkit::MyLabelEx>(400, 38, title, model::CFMacro::TEXTFORMAT_30());
    label->setColor(0xFE817F);
    label->setAutoScale(true);
    CPosUtil::setPos(label, 120, 21, 400, 42);
    CPosUtil::setPos(m_panel->add<Quad>(1, 1, 0xBFBFBF), 0, 78, Width, 2);
    createButtons();

    m_weChat = m_panel->add<CSelectLine>("icon_wei", "微信");
    m_alipay = m_panel->add<CSelectLine>("icon_zhi", "支付宝");
    CPosUtil::setPos(m_weChat, 0, 96);
    CPosUtil::setPos(m_alipay, 0, 169);
    m_weChat->setState(true);
    m_panel->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, &CSelectPaydlg::onSelect);
}

void CSelectPaydlg::createButtons() {
    const auto close = m_panel->add<toolkit::MyButtonEx>(CQApp::texture("selicon01"));
    CPosUtil::setPos(close, 563, 20, 31, 33);
    close->setHitAreaExtra(20);
    close->addEventListener(ButtonEx::Triggered, this, [this] { closeDialog(Closed); });

    const auto confirm = m_panel->add<toolkit::MyButtonEx>(CQApp::texture("seticon06"), "确定");
    confirm->setScale9Grid(model::CMacro::DEFAULT_SCALE9_BAR);
    confirm->setTextFormat(model::CFMacro::TEXTFROMAT_30_5());
    CPosUtil::setPos(confirm, 25, 267, 590, 59);
    confirm->addEventListener(ButtonEx::Triggered, this,
                              [this] { closeDialog(m_alipay->state() ? Alipay : WeChat); });
}

void CSelectPaydlg::onSelect(platform::Event& event) {
    for (const auto& row : {m_weChat, m_alipay})
        row->setState(event.target() == row.get());
}

void CSelectPaydlg::place() {
    const double bottom = CPosUtil::visibleHeight();
    m_panel->setY(bottom - FirstShown * CPosUtil::mainscale);
    platform::Tween::run(m_panel.get(), SlideSeconds, {{"y", bottom - PanelHeight * CPosUtil::mainscale}});
}

} // namespace web
