#pragma once

// Redeems a stored-value card ("心愿卡") into the signed-in user's account. The server does the redemption;
// the screen checks the two lengths and shows the answer.

#include "signin/input/FormScreen.h"

namespace signin {

class SSBindCard : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onBack() override;

private:
    InputPtr addDigits(const QString& prompt, double y, int length);
    void onBind();

    ButtonPtr _btnbind;
    InputPtr m_cardnumber;
    InputPtr m_password;
};

} // namespace signin
