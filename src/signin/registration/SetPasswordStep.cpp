/*
 * Adds one password row and hands its text to the derived screen's submit() once passwordFault()
 * lets it pass.
 */
#include "signin/registration/SetPasswordStep.h"

#include "signin/input/AccountChecks.h"

namespace signin {

void SetPasswordStep::initialize() {
    PasswordStep::initialize();
    m_password = addPasswordRow("请输密码(至少6位)", 107);
}

void SetPasswordStep::onComplete() {
    if (passes(passwordFault(m_password->text())))
        submit(m_password->text());
}

} // namespace signin
