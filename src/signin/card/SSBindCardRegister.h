#pragma once

// A short registration on the way to redeeming a card: a phone number and an SMS code, or WeChat or Weibo. It
// asks for no password and sends the deployment's default one.

#include "signin/input/FormScreen.h"
#include "signin/input/ResendCountdown.h"

namespace toolkit {
class MyLabelEx;
}

namespace signin {

class SSBindCardRegister : public FormScreen {
public:
    SSBindCardRegister();

    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onBack() override;

private:
    void onCheck();
    void onConfirm();
    void onReply(int error, const QString& message);

    ButtonPtr _btncheck;
    ButtonPtr _btnconfirm;
    ButtonPtr _weibo;
    ButtonPtr _weixin;
    std::shared_ptr<toolkit::MyLabelEx> _txmsg;

    NativeEntry* m_phone = nullptr;

    // The code.
    NativeEntry* m_txphone = nullptr;
    ResendCountdown m_countdown{99, 0x595757};
};

} // namespace signin
