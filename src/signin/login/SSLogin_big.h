#pragma once

// The login screen. Besides the password it offers WeChat and an SMS code, and its login button waits for the
// user's consent.

#include "signin/login/PasswordLogin.h"

namespace toolkit {
class MyLabelEx;
}

namespace signin {

class SSLogin_big : public PasswordLogin {
public:
    SSLogin_big();

    const platform::PropertyTable& properties() const override;

protected:
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    void placeServiceButtons();

    ButtonPtr _msglogin;
    ButtonPtr _btncheck;
    ButtonPtr _btnuncheck;
    ButtonPtr _txlincense;
    ButtonPtr _txprivate;
    std::shared_ptr<toolkit::MyLabelEx> _txnote;
};

} // namespace signin
