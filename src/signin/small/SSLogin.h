#pragma once

// The login screen of the 640-wide design. It asks for no consent, has no SMS login and offers Weibo.

#include "signin/login/PasswordLogin.h"

namespace signin {

class SSLogin : public PasswordLogin {
public:
    SSLogin() : PasswordLogin({132, 144}, {132, 248}) {}

protected:
    void initialize() override;
};

} // namespace signin
