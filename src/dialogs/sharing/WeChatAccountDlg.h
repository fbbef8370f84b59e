#pragma once

// Tells how to find one of our WeChat accounts, and on request copies its id and opens WeChat.

#include "dialogs/base/CEffectDlg.h"

namespace dialogs {

class WeChatAccountDlg : public CEffectDlg {
public:
    const platform::PropertyTable& properties() const override;

protected:
    WeChatAccountDlg(QString layoutName, QString accountId);

private:
    void onStage() override;
    void goToWeChat();

    QString m_layoutName;
    QString m_accountId;
    std::shared_ptr<toolkit::MyButtonEx> _btnok, _btncancel, _btnclose;
};

// The customer service.
class CWxCustomerDlg : public WeChatAccountDlg {
public:
    CWxCustomerDlg();
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);
};

// The official account.
class CWxGzhDlg : public WeChatAccountDlg {
public:
    CWxGzhDlg();
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);
};

} // namespace dialogs
