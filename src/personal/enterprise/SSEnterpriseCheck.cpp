#include "personal/enterprise/SSEnterpriseCheck.h"

#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "signin/input/AccountChecks.h"
#include "socket/account/CSKSMS.h"
#include "socket/personal/CSKEnterpriseCheck.h"
#include "socket/startup/CSKInitialize.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using shell::CGlobalData;

LAYOUT_MEMBERS(SSEnterpriseCheck, signin::FormScreen, _btnconfirm, _btncheck, _txmsg)

void SSEnterpriseCheck::initialize() {
    FormScreen::initialize();
    const double unit = signin::NativeEntry::pixelsPerUnit();
    const auto row = [unit](double y, double width) {
        return QRectF(132 * unit, (y + shell::CQGlobal::SYSTEM_BAR) * unit, width * unit, 40 * unit);
    };
    m_phone = addEntry({.prompt = signin::PhonePrompt,
                        .maxChars = signin::PhoneLength,
                        .viewPort = row(165, 209),
                        .fontSize = 24 * unit});
    m_code = addEntry({.prompt = signin::CodePrompt, .viewPort = row(318, 190), .fontSize = 24 * unit});
}

void SSEnterpriseCheck::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("enterprisecheck");
    _txmsg->setVisible(false);
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &SSEnterpriseCheck::requestCode);
    onTap(_btnconfirm, &SSEnterpriseCheck::confirm);
}

void SSEnterpriseCheck::removedFromStageHandler() {
    m_countdown.setButton(nullptr);
    FormScreen::removedFromStageHandler();
}

bool SSEnterpriseCheck::checkPhone() {
    return passes(signin::phoneFault(m_phone->typed(), signin::WrongPhoneLengthFullWidth));
}

void SSEnterpriseCheck::requestCode() {
    if (!checkPhone())
        return;
    _txmsg->setText("验证码已发送到 " + m_phone->typed());
    _txmsg->setVisible(true);
    m_countdown.onGetCheckNode(m_phone->typed(), sockets::CSKSMS::TYPE_REGISTER, toastCallback());
}

void SSEnterpriseCheck::confirm() {
    if (checkPhone() && passes(signin::codeFault(m_phone->typed(), m_code->typed())))
        CGlobalData::g_skenterprisecheck->send(m_phone->typed(), strenterprisename,
                                               platform::guard(this, &SSEnterpriseCheck::onReply),
                                               m_code->typed());
}

void SSEnterpriseCheck::onReply(int error, const QString& message) {
    if (error != 0) {
        toast(message);
        return;
    }
    CGlobalData::g_skinitialize->send();
    dispatchEventWith("complete");
}

} // namespace personal
