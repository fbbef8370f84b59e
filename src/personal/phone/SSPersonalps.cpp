#include "personal/phone/SSPersonalps.h"

#include "platform/kit/TextInput.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "signin/input/AccountChecks.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSRegister.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

LAYOUT_MEMBERS(SSPersonalps, signin::FormScreen, _btndenglu, _btncheck, _txTitle, _txmsg)

void SSPersonalps::initialize() {
    FormScreen::initialize();
    m_code = addEntry({.prompt = signin::CodePrompt,
                       .viewPort = QRect(132, 158 + shell::CQGlobal::SYSTEM_BAR, 190, 100),
                       .fontSize = 24 * toolkit::CPosUtil::viewscalex});
    m_password = addPasswordInput("请输入密码（支持6-20位）", {132, 300, 450, 50}, plainStyle());
    m_repeated = addPasswordInput("请输入新密码（支持6-20位数）", {132, 404, 450, 50}, plainStyle());
}

void SSPersonalps::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("psReset");
    _txTitle->setText("密码设置");
    _txmsg->setText(_txmsg->text() + phone);
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &SSPersonalps::requestCode);
    onTap(_btndenglu, &SSPersonalps::finish);
    requestCode();
}

void SSPersonalps::removedFromStageHandler() {
    m_countdown.setButton(nullptr);
    FormScreen::removedFromStageHandler();
}

void SSPersonalps::requestCode() {
    m_countdown.onGetCheckNode(phone, sockets::CSKSMS::TYPE_BIND,
                               platform::guard(this, [this](const QString& message) {
                                   conclude(message, [this] { leaveWith("back"); });
                               }));
}

void SSPersonalps::finish() {
    if (passes(signin::codeFault(phone, m_code->typed())) &&
        passes(signin::passwordFault(m_password->text(), m_repeated->text())))
        shell::CGlobalData::g_sksmsregister->send(phone, m_password->text(), finishWith("手机已绑定！"),
                                                  sockets::CSKSMSRegister::type_bind, m_code->typed());
}

} // namespace personal
