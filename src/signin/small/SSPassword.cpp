/*
 * Asks for codes of TYPE_ANY with a 90-second countdown and sets its own title over the layout's.
 */
#include "signin/small/SSPassword.h"

#include "socket/account/CSKSMS.h"
#include "toolkit/controls/MyLabelEx.h"

namespace signin {

SSPassword::SSPassword() : CodeAndPasswordStep(sockets::CSKSMS::TYPE_ANY, 90) {}

void SSPassword::addedToStageHandler() {
    CodeAndPasswordStep::addedToStageHandler();
    _txTitle->setText("密码设置");
}

} // namespace signin
