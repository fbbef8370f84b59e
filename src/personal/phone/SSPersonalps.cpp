#include "personal/phone/SSPersonalps.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSRegister.h"
#include "toolkit/controls/MyLabelEx.h"

namespace personal {

SSPersonalps::SSPersonalps()
    : CodeAndPasswordStep(sockets::CSKSMS::TYPE_BIND, 99, "请输入新密码（支持6-20位数）") {}

void SSPersonalps::addedToStageHandler() {
    CodeAndPasswordStep::addedToStageHandler();
    _txTitle->setText("密码设置");
}

void SSPersonalps::submit(const QString& password, const QString& code) {
    shell::CGlobalData::g_sksmsregister->send(phone, password, finishWith("手机已绑定！"),
                                              sockets::CSKSMSRegister::type_bind, code);
}

void SSPersonalps::onCodeRefused(const QString& message) {
    conclude(message, [this] { onBack(); });
}

} // namespace personal
