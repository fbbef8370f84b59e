/*
 * Builds a share sheet in a fixed FullWidth by FullHeight space: a dim layer, and on it a white
 * panel with two targets and a cancel button. Each target closes the dialog with its own Choice,
 * the cancel button with the default one. hide() puts the cancel button out of sight, and the next
 * show() brings it back when the slide is complete.
 */
#include "legacy/menus/CShareDlg.h"

#include "legacy/menus/CShareBtn.h"
#include "model/constants/CFMacro.h"
#include "platform/clock/Tween.h"
#include "platform/display/Stage.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

using namespace platform;
using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

constexpr double PanelHeight = 444;
constexpr double SlideSeconds = 0.3;

} // namespace

CShareDlg::CShareDlg() {
    setScaleX(CQGlobal::VIEW_WIDTH / FullWidth);
    setScaleY(CQGlobal::VIEW_HEIGHT / FullHeight);
    addQuad(*this, 0x000000, {0, 0, FullWidth, FullHeight})->setAlpha(0.3);
    m_panel = add<Container>();
    addQuad(*m_panel, White, {0, 0, FullWidth, PanelHeight});
    // The strip behind the cancel button ends exactly at the panel's edge: 370 + 74 = 444, which
    // is PanelHeight.
    addQuad(*m_panel, 0xECECEC, {0, 370, FullWidth, 74});
    addTarget("wechat", "微信", 200, Friend);
    addTarget("wxcircle", "微信朋友圈", 40, Moments);

    m_cancel = m_panel->add<toolkit::MyButtonEx>(nullptr, "取消");
    m_cancel->setTextFormat(model::CFMacro::TEXTFROMAT_24_1());
    m_cancel->hitAreaExtraReset(50, 0, 10, 0);
    m_cancel->addEventListener(toolkit::MyButtonEx::Triggered, this, [this] { closeDialog(); });
    CPosUtil::setPos(m_cancel, 205, 380, 203, 60);
}

void CShareDlg::addTarget(const QString& picture, const QString& caption, double x, Choice choice) {
    // The second picture's name follows from the first, as "wechat" gives "wechat_gray", so a new
    // target needs both.
    const auto button = m_panel->add<CShareBtn>(picture, picture + "_gray", caption);
    CPosUtil::setPos(button, x, 100);
    button->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this,
                             [this, choice] { closeDialog(choice); });
}

void CShareDlg::show() {
    setVisible(true);
    setY(0);
    m_panel->setY(Stage::current().stageHeight() - 91);
    Tween::run(m_panel.get(), SlideSeconds, {{"y", FullHeight - PanelHeight}})->onComplete =
        guard(this, [this] { m_cancel->setVisible(true); });
}

void CShareDlg::hide() {
    setY(Stage::current().stageHeight());
    setVisible(false);
    m_cancel->setVisible(false);
}

DisplayObject* CShareDlg::hitTest(const QPointF& point) {
    // The children are asked first; the dialog answers for itself only where they miss and
    // acceptsTouchAt() agrees.
    DisplayObject* hit = Popup::hitTest(point);
    return !hit && acceptsTouchAt(point) ? this : hit;
}

} // namespace legacy
