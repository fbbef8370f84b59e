#pragma once

// A short registration on the way to redeeming a card: a phone number and an SMS code, or WeChat or Weibo. It
// asks for no password and sends the deployment's default one.

#include "signin/input/PhoneCheckScreen.h"

namespace signin {

class SSBindCardRegister : public PhoneCheckScreen {
public:
    SSBindCardRegister();

    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void submit(const QString& phone, const QString& code, Reply onReply) override;

private:
    ButtonPtr _weibo;
    ButtonPtr _weixin;
};

} // namespace signin
