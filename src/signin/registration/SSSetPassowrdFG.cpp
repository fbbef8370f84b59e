/*
 * Sends the password as a reset for the phone number and captions the finish button, falling back
 * to a usual text.
 */
#include "signin/registration/SSSetPassowrdFG.h"

namespace signin {

void SSSetPassowrdFG::addedToStageHandler() {
    SetPasswordStep::addedToStageHandler();
    _btndenglu->setText(btnname.isEmpty() ? "完  成" : btnname);
}

void SSSetPassowrdFG::submit(const QString& password) {
    resetPassword(password, smscode, "密码修改成功");
}

} // namespace signin
