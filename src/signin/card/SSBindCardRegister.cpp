#include "signin/card/SSBindCardRegister.h"

#include "baselib/settings/Settings.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/input/AccountChecks.h"
#include "signin/input/ServiceSignIn.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSRegister.h"
#include "socket/startup/CSKInitialize.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

using platform::Keyboard;
using shell::CGlobalData;

LAYOUT_MEMBERS(SSBindCardRegister, FormScreen, _btncheck, _btnconfirm, _weibo, _weixin, _txmsg)

SSBindCardRegister::SSBindCardRegister() {
    _filterbackid = {"register", "forgetps"};
}

void SSBindCardRegister::initialize() {
    FormScreen::initialize();
    m_phone = addScaledEntry(PhonePrompt, Keyboard::Number, PhoneLength, {132, 165, 209, 40});
    m_txphone = addScaledEntry(CodePrompt, Keyboard::Number, 0, {132, 318, 190, 40});
    addRule({150, 943, 82, 2});
    addRule({409, 943, 82, 2});
}

void SSBindCardRegister::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("bindcardregister");
    _txmsg->setVisible(false);
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &SSBindCardRegister::onCheck);
    onTap(_btnconfirm, &SSBindCardRegister::onConfirm);
    onTap(_weixin, signInWithWeChat);
    onTap(_weibo, signInWithWeibo);
}

// The countdown runs on.
void SSBindCardRegister::removedFromStageHandler() {
    m_countdown.setButton(nullptr);
    FormScreen::removedFromStageHandler();
}

void SSBindCardRegister::onBack() {
    bubble("back");
}

void SSBindCardRegister::onCheck() {
    const QString phone = m_phone->typed();
    if (!passes(phoneFault(phone, WrongPhoneLengthFullWidth)))
        return;
    _txmsg->setText("验证码已发送到 " + phone);
    _txmsg->setVisible(true);
    m_countdown.onGetCheckNode(phone, sockets::CSKSMS::TYPE_REGISTER, toastCallback());
}

void SSBindCardRegister::onConfirm() {
    const QString phone = m_phone->typed();
    const QString code = m_txphone->typed();
    if (passes(phoneFault(phone, WrongPhoneLengthFullWidth)) && passes(codeFault(phone, code)))
        CGlobalData::g_sksmsregister->send(phone, baselib::Settings::current().defaultPassword,
                                           platform::guard(this, &SSBindCardRegister::onReply),
                                           sockets::CSKSMSRegister::type_register, code);
}

void SSBindCardRegister::onReply(int error, const QString& message) {
    if (error != 0) {
        toast(message);
        return;
    }
    CGlobalData::g_skinitialize->send();
    bubble("bindcard");
}

} // namespace signin
