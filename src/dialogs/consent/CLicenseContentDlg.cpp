/*
 * Builds the content on reaching the stage and fills it with the document that the type selects.
 * The text area has to be added before showFile writes into it.
 */
#include "dialogs/consent/CLicenseContentDlg.h"

#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

LAYOUT_MEMBERS(CLicenseContentDlg, TextFileDlg, _btncancel)

void CLicenseContentDlg::showDLG(platform::Container& parent, bool type, CloseHandler closeHandler) {
    open<CLicenseContentDlg>(parent, std::move(closeHandler), type);
}

void CLicenseContentDlg::onStage() {
    TextFileDlg::onStage();
    buildAsset("licensecontent");
    addTextArea(90, 800);
    showFile(m_type == TYPE_USERLINCESE ? CLicenseData::UserAgreement : CLicenseData::PrivacyPolicy);
    // No result is given, so the handler receives an invalid variant.
    closeOn(_btncancel);
    popIn();
}

} // namespace dialogs
