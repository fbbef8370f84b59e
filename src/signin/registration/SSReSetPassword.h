#pragma once

// A signed-in user changes the password by giving the current one. The server judges the new one.

#include "signin/registration/PasswordStep.h"

namespace signin {

class SSReSetPassword : public PasswordStep {
public:
    SSReSetPassword() : PasswordStep("modifypassword") {}

protected:
    void initialize() override;
    void onComplete() override;

private:
    InputPtr m_current;
    InputPtr m_new;
};

} // namespace signin
