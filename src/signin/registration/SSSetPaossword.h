#pragma once

// The last step of registering: the user chooses a password, and the phone number becomes the account's.

#include "signin/registration/SetPasswordStep.h"

namespace signin {

class SSSetPaossword : public SetPasswordStep {
protected:
    void submit(const QString& password) override { registerPhone(password, smscode); }
};

} // namespace signin
