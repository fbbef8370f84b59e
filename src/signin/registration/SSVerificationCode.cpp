/*
 * Titles the form, hands its consent controls to showConsent() and passes the phone number and
 * code on in an event.
 */
#include "signin/registration/SSVerificationCode.h"

#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

LAYOUT_MEMBERS(SSVerificationCode, SmsCodeScreen, _txTitle, _btncheck1, _btnuncheck1, _txlincense, _txprivate,
               _txnote)

void SSVerificationCode::addedToStageHandler() {
    SmsCodeScreen::addedToStageHandler();
    // Read only here, so txttile has to be set before the screen is shown.
    _txTitle->setText(txttile);
    showConsent({_btncheck1, _btnuncheck1, _txlincense, _txprivate, _txnote, _btndenglu});
}

void SSVerificationCode::submit(const QString& phone, const QString& code) {
    bubble("next", {{"phone", phone}, {"smscode", code}});
}

} // namespace signin
