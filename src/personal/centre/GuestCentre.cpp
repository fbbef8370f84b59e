/*
 * Builds the guest layout on each visit and sends taps on the cat, the header's buttons and the
 * three balances, as well as tile selections, to one login action.
 */
#include "personal/centre/GuestCentre.h"

#include "dialogs/sharing/CShareBtnCtrl.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(GuestCentre, CentreScreen, _cat)

void GuestCentre::initialize() {
    CentreScreen::initialize();
    m_bkquad->setColor(0xFFFFFF);
}

void GuestCentre::addedToStageHandler() {
    CentreScreen::addedToStageHandler();
    showCentre("personal_def", _mainLayer);

    const Action login = raising("login");
    _cat->setHitAreaExtraBottom(70);
    onTap(_cat, login);
    for (const auto& button : {_btnEmail, _btnSetting})
        onTrigger(button, login);
    for (const auto& balance : {_txquan, _txpoints, _txnummoney})
        onTap(balance, login);
    // The action is captured by copy, because the local one is gone by the time a selection
    // arrives.
    m_layout->addEventListener(dialogs::CShareBtnCtrl::Select, this, [login] { login(); });
}

void GuestCentre::removedFromStageHandler() {
    // Undoes the light status bar that showCentre() set, so that the next screen does not inherit
    // it.
    setStatusBar(StatusBar::Dark);
    CentreScreen::removedFromStageHandler();
}

} // namespace personal
