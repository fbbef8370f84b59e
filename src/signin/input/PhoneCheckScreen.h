#pragma once

// The base of the short forms that prove a phone number by an SMS code in passing: before a card is redeemed,
// and before an enterprise is joined. The countdown runs on while the screen is away.

#include "signin/input/FormScreen.h"
#include "signin/input/ResendCountdown.h"

namespace toolkit {
class MyLabelEx;
}

namespace signin {

class PhoneCheckScreen : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    using Reply = std::function<void(int error, const QString& message)>;

    // `acceptedEvent` is raised when the server has agreed.
    PhoneCheckScreen(QString layout, QString acceptedEvent);

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onBack() override { bubble("back"); }

    virtual void submit(const QString& phone, const QString& code, Reply onReply) = 0;

private:
    bool checkPhone();
    void onCheck();
    void onConfirm();
    void onReply(int error, const QString& message);

    ButtonPtr _btncheck;
    ButtonPtr _btnconfirm;
    std::shared_ptr<toolkit::MyLabelEx> _txmsg;

    QString m_layoutName;
    QString m_acceptedEvent;
    NativeEntry* m_phone = nullptr;
    NativeEntry* m_code = nullptr;
    ResendCountdown m_countdown{99, 0x595757};
};

} // namespace signin
