#pragma once

// The second step of binding a phone in the 640-wide design: it has a code sent, and takes the code and a
// password ("ps").

#include "signin/input/FormScreen.h"
#include "signin/input/ResendCountdown.h"

namespace toolkit {
class MyLabelEx;
}

namespace personal {

class SSPersonalps : public signin::FormScreen {
public:
    const platform::PropertyTable& properties() const override;

    // The number to bind.
    QString phone;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void requestCode();
    void finish();

    ButtonPtr _btndenglu, _btncheck;
    std::shared_ptr<toolkit::MyLabelEx> _txTitle, _txmsg;
    signin::NativeEntry* m_code = nullptr;
    InputPtr m_password, m_repeated;
    signin::ResendCountdown m_countdown{99, 0x595757};
};

} // namespace personal
