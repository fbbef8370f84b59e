#pragma once

// Signing in with a phone number and an SMS code.

#include "signin/input/SmsCodeScreen.h"

namespace signin {

class SSLoginwithmsg : public SmsCodeScreen {
public:
    SSLoginwithmsg() : SmsCodeScreen("loginwithmsg") {}

protected:
    void addedToStageHandler() override;
    void submit(const QString& phone, const QString& code) override;

private:
    void onReply(bool accepted, const QString& text);
};

} // namespace signin
