#pragma once

// Signing in with a phone number and a password: what the login screens of both designs share. The inputs
// keep their text from visit to visit.

#include "signin/input/FormScreen.h"

namespace signin {

class PasswordLogin : public FormScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    // Where the two inputs lie, in base units.
    PasswordLogin(const QPointF& phonePlace, const QPointF& passwordPlace);

    void initialize() override;
    void addedToStageHandler() override;
    void onBack() override;

    ButtonPtr _btndenglu;
    ButtonPtr _forgetps;
    ButtonPtr _register;
    ButtonPtr _weixin;
    ButtonPtr _weibo;

private:
    void onLogin();
    void onReply(int error, const QString& message);

    QPointF m_phonePlace;
    QPointF m_passwordPlace;
    InputPtr m_phone;
    InputPtr m_password;
};

} // namespace signin
