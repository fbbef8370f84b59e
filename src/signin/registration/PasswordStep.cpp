/*
 * Shows the layout that the derived screen named, routes its finish button to onComplete(), and
 * offers the derived screens password rows and two requests. `phone` has to be set before either
 * request, since both read it when they send.
 */
#include "signin/registration/PasswordStep.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/account/CSKSMSRegister.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

using shell::CGlobalData;

LAYOUT_MEMBERS(PasswordStep, FormScreen, _txTitle, _txmsg, _btndenglu)

void PasswordStep::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm(m_layoutName);
    onTap(_btndenglu, &PasswordStep::onComplete);
}

FormScreen::InputPtr PasswordStep::addPasswordRow(const QString& prompt, double y) {
    // Rows differ only in y. At 107 a row ends at 157, so one at 168 leaves 11 units between them.
    return addPasswordInput(prompt, {24, y, 450, 50},
                            {.size = 36, .promptColor = 0xAAAAAA, .typedColor = 0x565656});
}

void PasswordStep::registerPhone(const QString& password, const QString& code) {
    CGlobalData::g_sksmsregister->send(phone, password, finishWith("注册/绑定用户成功  +30积分"),
                                       sockets::CSKSMSRegister::type_register, code);
}

void PasswordStep::resetPassword(const QString& password, const QString& code, const QString& notice) {
    CGlobalData::g_sksmsregister->send_modify(phone, password, finishWith(notice), code);
}

} // namespace signin
