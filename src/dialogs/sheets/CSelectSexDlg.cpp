/*
 * Lets a finger on the filler behind two labels turn them like a wheel, and returns the one in
 * front. A drag only moves the labels through turnTo; lifting the finger settles the choice
 * through setBsex, which stores it and snaps the wheel to one end. Confirm returns the stored
 * choice, so a drag still under way does not count.
 */
#include "dialogs/sheets/CSelectSexDlg.h"

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

using namespace platform;

namespace {

// How far the labels can move from their places in the layout, and how a finger's distance drives them.
constexpr double Travel = 50;
constexpr double LongestPull = 20;
constexpr double PullFactor = 5;

} // namespace

LAYOUT_MEMBERS(CSelectSexDlg, PickerSheet, _btncancel, _txconfirm, _txboy, _txgirl, _imgbk)

void CSelectSexDlg::showDLG(Container& parent, bool sbsex, CloseHandler closeHandler) {
    if (!shell::CQApp::bdebugflag)
        open<CSelectSexDlg>(parent, std::move(closeHandler), sbsex);
}

void CSelectSexDlg::onStage() {
    PickerSheet::onStage();
    buildAsset("selectsex");
    m_bkground = addFiller(0, 100, shell::CQGlobal::UI_WIDTH, 440);
    m_bkground->addEventListener(TouchEvent::Type, this, &CSelectSexDlg::onWheelTouch);
    _txboy->setTouchable(false);
    _txgirl->setTouchable(false);
    // The homes must be read before setBsex moves the labels away from them.
    m_boyHome = std::trunc(_txboy->y());
    m_girlHome = std::trunc(_txgirl->y());
    setBsex(m_bsex);
    onPress(*_btncancel, [this] { closeWith(""); });
    onPress(*_txconfirm, [this] { closeWith(m_bsex); });
    show();
}

void CSelectSexDlg::setBsex(bool boy) {
    m_bsex = boy;
    if (asset)
        turnTo(boy ? Travel : -Travel);
}

void CSelectSexDlg::onWheelTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_bkground.get());
    if (!touch)
        return;
    const double offset = _txboy->y() - m_boyHome;
    if (touch->phase == TouchPhase::Began) {
        m_touchDownY = std::trunc(touch->global.y());
    } else if (touch->phase == TouchPhase::Moved) {
        const double pull =
            std::clamp(std::trunc(touch->global.y() - m_touchDownY), -LongestPull, LongestPull);
        // The pull is measured from the touch-down but added to the present offset on each move: 3
        // units down add 15 every time, until the offset reaches 50.
        turnTo(std::clamp(offset + PullFactor * pull, -Travel, Travel));
    } else if (touch->phase == TouchPhase::Ended) {
        // A wheel left exactly in the middle counts as the boy.
        setBsex(offset >= 0);
    }
}

// A positive offset brings the boy forward.
void CSelectSexDlg::turnTo(double offset) {
    const auto place = [offset](DisplayObject& label, double home, double prominence) {
        label.setY(home + offset);
        // At prominence 50 a label has scale 1.125 and full alpha, at -50 scale 0.875 and alpha
        // 0.5.
        label.setScale(1 + prominence / 400);
        label.setAlpha(std::min(1.0, 1 + prominence / 100));
    };
    place(*_txboy, m_boyHome, offset);
    place(*_txgirl, m_girlHome, -offset);
}

} // namespace dialogs
