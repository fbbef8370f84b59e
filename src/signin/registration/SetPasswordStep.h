#pragma once

// The base of the two screens that follow the verification step: they take one password and send it with the
// code that was typed there.

#include "signin/registration/PasswordStep.h"

namespace signin {

class SetPasswordStep : public PasswordStep {
public:
    QString smscode;

protected:
    SetPasswordStep() : PasswordStep("setpassword") {}

    void initialize() override;
    void onComplete() override;
    virtual void submit(const QString& password) = 0;

private:
    InputPtr m_password;
};

} // namespace signin
