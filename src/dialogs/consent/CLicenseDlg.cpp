/*
 * Builds the consent content and wires its four buttons. Agreeing closes with true, declining
 * hands over to the shell's exit and does not close the dialog here, and the two links replace the
 * text in the same area.
 */
#include "dialogs/consent/CLicenseDlg.h"

#include "shell/hubs/CExchageInfo.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

using toolkit::ButtonEx;

LAYOUT_MEMBERS(CLicenseDlg, TextFileDlg, _btnok, _btncancel, _txlincense, _txprivate, _txnote)

void CLicenseDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    open<CLicenseDlg>(parent, std::move(closeHandler));
}

void CLicenseDlg::onStage() {
    TextFileDlg::onStage();
    buildAsset("license");
    addTextArea(124, 550);
    showFile(CLicenseData::Summary);
    closeOn(_btnok, true);
    _btncancel->addEventListener(ButtonEx::Triggered, this,
                                 [] { shell::CExchageInfo::instance().appexit(true); });
    _txnote->setTouchable(false);
    link(*_txlincense, CLicenseData::UserAgreement);
    link(*_txprivate, CLicenseData::PrivacyPolicy);
    popIn();
}

void CLicenseDlg::link(toolkit::MyButtonEx& button, const char* fileName) {
    button.setHitAreaExtra(20);
    // Only the pointer is captured, so the name must outlive the listener, as the string literals
    // passed here do.
    button.addEventListener(ButtonEx::Triggered, this, [this, fileName] { showFile(fileName); });
}

} // namespace dialogs
