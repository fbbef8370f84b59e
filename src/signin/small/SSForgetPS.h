#pragma once

// The first step for a forgotten password, in the 640-wide design.

#include "signin/input/AccountChecks.h"
#include "signin/small/PhoneStep.h"

namespace signin {

class SSForgetPS : public PhoneStep {
public:
    SSForgetPS() : PhoneStep("forgetps", PhonePrompt) {}
};

} // namespace signin
