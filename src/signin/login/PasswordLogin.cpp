#include "signin/login/PasswordLogin.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/input/AccountChecks.h"
#include "signin/input/ServiceSignIn.h"
#include "socket/account/CSKDengLu.h"
#include "socket/startup/CSKInitialize.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

using shell::CGlobalData;

namespace {

constexpr QSizeF InputSize{450, 50};

} // namespace

LAYOUT_MEMBERS(PasswordLogin, FormScreen, _btndenglu, _forgetps, _register, _weixin, _weibo)

PasswordLogin::PasswordLogin(const QPointF& phonePlace, const QPointF& passwordPlace)
    : m_phonePlace(phonePlace), m_passwordPlace(passwordPlace) {
    // Each of these returns here, so going back to one of them would never end.
    _filterbackid = {"register", "forgetps", "loginwithmsg", "psreset"};
}

void PasswordLogin::initialize() {
    FormScreen::initialize();
    m_phone = addInput(PhonePrompt, {m_phonePlace, InputSize}, plainStyle());
    m_phone->setMaxChars(PhoneLength);
    m_phone->setRestrict("0-9");
    m_password = addPasswordInput("请输入密码（支持6-20位数）", {m_passwordPlace, InputSize}, plainStyle());
}

void PasswordLogin::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("login");
    onTap(_btndenglu, &PasswordLogin::onLogin);
    onTap(_weixin, signInWithWeChat);
    onTap(_weibo, signInWithWeibo);
    link(_forgetps, "forget");
    link(_register, "register");
}

void PasswordLogin::onBack() {
    bubble(CGlobalData::g_userinfo->user_type == model::CUserInfo::USERTYPE_CUSTOME ? "personal" : "back");
}

void PasswordLogin::onLogin() {
    if (!passes(phoneFault(m_phone->text(), WrongPhoneLengthFullWidth)))
        return;
    if (m_password->text().size() < ShortestPassword) {
        toast("无效的密码！");
        return;
    }
    CGlobalData::g_skdenglu->send(m_phone->text(), m_password->text(),
                                  platform::guard(this, &PasswordLogin::onReply));
}

void PasswordLogin::onReply(int error, const QString& message) {
    if (error != 0) {
        toast(message);
        return;
    }
    CGlobalData::g_skinitialize->send();
    bubble("homeland");
}

} // namespace signin
