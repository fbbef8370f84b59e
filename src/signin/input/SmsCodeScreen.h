#pragma once

// The base of the screens on which the user types a phone number, has a code sent to it and types that code.

#include "signin/input/FormScreen.h"
#include "signin/input/ResendCountdown.h"

namespace toolkit {
class MyLabelEx;
}

namespace signin {

class SmsCodeScreen : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    explicit SmsCodeScreen(QString layout);

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    // The user has confirmed. The number is the one that the code went to, whatever its field shows now.
    virtual void submit(const QString& phone, const QString& code) = 0;

    ButtonPtr _btndenglu;

private:
    void onCheck();
    void onComplete();

    ButtonPtr _btncheck;
    std::shared_ptr<toolkit::MyLabelEx> _txmsg;

    QString m_layoutName;
    QString m_phone;
    NativeEntry* m_txphone = nullptr;
    NativeEntry* m_txverification = nullptr;
    ResendCountdown m_countdown{90, 0xFF5876};
};

} // namespace signin
