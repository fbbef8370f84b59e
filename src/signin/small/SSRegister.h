#pragma once

// The first step of registering, in the 640-wide design.

#include "signin/input/AccountChecks.h"
#include "signin/small/PhoneStep.h"

namespace signin {

class SSRegister : public PhoneStep {
public:
    SSRegister() : PhoneStep("register", MainlandPhonePrompt) {}
};

} // namespace signin
