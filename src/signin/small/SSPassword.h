#pragma once

// The last step of registering, in the 640-wide design.

#include "signin/small/CodeAndPasswordStep.h"

namespace signin {

class SSPassword : public CodeAndPasswordStep {
public:
    SSPassword();

protected:
    void addedToStageHandler() override;
    void submit(const QString& password, const QString& code) override { registerPhone(password, code); }
};

} // namespace signin
