#pragma once

// The first step of registering, of resetting a forgotten password and of changing the phone number. It
// leaves with "next", which carries "phone" and "smscode" to the password step; the server checks the code
// there.

#include "signin/input/SmsCodeScreen.h"

namespace signin {

class SSVerificationCode : public SmsCodeScreen {
public:
    SSVerificationCode() : SmsCodeScreen("verification") {}

    const platform::PropertyTable& properties() const override;

    // The title.
    QString txttile = "绑定手机号";

protected:
    void addedToStageHandler() override;
    void submit(const QString& phone, const QString& code) override;

private:
    std::shared_ptr<toolkit::MyLabelEx> _txTitle;
    ButtonPtr _btncheck1;
    ButtonPtr _btnuncheck1;
    ButtonPtr _txlincense;
    ButtonPtr _txprivate;
    std::shared_ptr<toolkit::MyLabelEx> _txnote;
};

} // namespace signin
