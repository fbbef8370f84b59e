/*
 * Sends the typed enterprise number with the signed-in user's phone and lets the reply choose the
 * way on. Success leads to the enterprise page, an unknown enterprise leaves the user here with a
 * toast, and any other error raises "next" with the number. The entry is created once in
 * initialize(), while the button is wired on each show.
 */
#include "personal/enterprise/SSEnterprise.h"

#include "model/user/CUserInfo.h"
#include "personal/common/Pages.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/personal/CSKEnterpriseCheck.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace personal {

using shell::CExchageInfo;
using shell::CGlobalData;

namespace {

// The reply is recognised by its text, so this must match the message character for character;
// otherwise it is handled like any other error.
constexpr const char* UnknownEnterprise = "未找到对应企业";

} // namespace

LAYOUT_MEMBERS(SSEnterprise, signin::FormScreen, _btnenter)

void SSEnterprise::initialize() {
    FormScreen::initialize();
    const double unit = signin::NativeEntry::pixelsPerUnit();
    const double scale = toolkit::CPosUtil::scalex;
    // The scaled part is cut to a whole number before the offset is added: with a unit of 1.33,
    // 140 gives 186.2 and so 186.
    const double top = std::trunc(140 * unit) + shell::CQGlobal::statictxoffset;
    m_number = addEntry({.prompt = "请输入企业编号",
                         .keyboard = platform::Keyboard::Text,
                         .viewPort = {std::trunc(132 * unit), top, std::trunc(450 * scale), 50},
                         .fontSize = 18 * scale});
}

void SSEnterprise::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    CExchageInfo::instance().setStatusBarStyle(1);
    showForm("enterprise");
    onTap(_btnenter, &SSEnterprise::enter);
}

void SSEnterprise::removedFromStageHandler() {
    // Puts back style 2 on leaving; 1 and 2 are the values of Dark and Light in
    // PersonalScreen::StatusBar.
    CExchageInfo::instance().setStatusBarStyle(2);
    FormScreen::removedFromStageHandler();
}

void SSEnterprise::enter() {
    const QString number = m_number->typed();
    // The number is captured with the request, so editing the field before the reply comes does
    // not change what "next" carries.
    CGlobalData::g_skenterprisecheck->send(
        CGlobalData::g_userinfo->user_phone, number,
        platform::guard(
            this, [this, number](int error, const QString& message) { onReply(number, error, message); }));
}

void SSEnterprise::onReply(const QString& number, int error, const QString& message) {
    if (error == 0)
        conclude(message, [this] { bubble("webview", {{"url", enterprisePage()}}); });
    else if (message == UnknownEnterprise)
        toast(message);
    else
        conclude(message, [this, number] { bubble("next", {{"enterprisename", number}}); });
}

} // namespace personal
