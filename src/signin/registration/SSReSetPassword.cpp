/*
 * Takes the current and the new password and sends both with the phone number in one request.
 */
#include "signin/registration/SSReSetPassword.h"

#include "shell/hubs/CGlobalData.h"
#include "signin/input/AccountChecks.h"
#include "socket/account/CSKSMSRegister.h"

namespace signin {

void SSReSetPassword::initialize() {
    PasswordStep::initialize();
    m_current = addPasswordRow("请输入当前登录密码", 107);
    m_new = addPasswordRow("确认新密码", 168);
}

void SSReSetPassword::onComplete() {
    // Only the current password goes through passwordFault(); the new one is sent as typed.
    if (passes(passwordFault(m_current->text())))
        shell::CGlobalData::g_sksmsregister->send_modifypassword(phone, m_current->text(), m_new->text(),
                                                                 finishWith("密码已经修改完成！"));
}

} // namespace signin
