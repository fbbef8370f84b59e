/*
 * Shows a dialog from a named layout whose confirm button copies an account id and launches
 * WeChat, and whose other two buttons just close it. The base class does the work; the two derived
 * classes supply a layout name and the id from the settings.
 */
#include "dialogs/sharing/WeChatAccountDlg.h"

#include "baselib/settings/Settings.h"
#include "platform/services/NativeServices.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

using namespace platform;
using baselib::Settings;

LAYOUT_MEMBERS(WeChatAccountDlg, CEffectDlg, _btnok, _btncancel, _btnclose)

WeChatAccountDlg::WeChatAccountDlg(QString layoutName, QString accountId)
    : m_layoutName(std::move(layoutName)), m_accountId(std::move(accountId)) {}

void WeChatAccountDlg::onStage() {
    CEffectDlg::onStage();
    buildAsset(m_layoutName);
    _btnok->addEventListener(toolkit::ButtonEx::Triggered, this, &WeChatAccountDlg::goToWeChat);
    closeOn(_btncancel);
    closeOn(_btnclose);
    _btnclose->setHitAreaExtra(40);
    popIn();
}

void WeChatAccountDlg::goToWeChat() {
    // The id goes to the clipboard first, so it is ready to paste once WeChat is in front.
    NativeServices::current().clipboard->setText(m_accountId);
    NativeServices::current().launcher->open("weixin://", "已复制账号：" + m_accountId);
    closeDialog();
}

// The id is read at construction, so an open dialog does not follow later changes of the settings.
CWxCustomerDlg::CWxCustomerDlg() : WeChatAccountDlg("wxcustomer", Settings::current().weChatCustomerId) {}

void CWxCustomerDlg::showDLG(Container& parent, CloseHandler closeHandler) {
    open<CWxCustomerDlg>(parent, std::move(closeHandler));
}

CWxGzhDlg::CWxGzhDlg() : WeChatAccountDlg("wxgzh", Settings::current().weChatOfficialId) {}

void CWxGzhDlg::showDLG(Container& parent, CloseHandler closeHandler) {
    open<CWxGzhDlg>(parent, std::move(closeHandler));
}

} // namespace dialogs
