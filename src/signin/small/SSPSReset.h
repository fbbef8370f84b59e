#pragma once

// The last step for a forgotten password, in the 640-wide design. It goes back when no code can be sent.

#include "signin/small/CodeAndPasswordStep.h"

namespace signin {

class SSPSReset : public CodeAndPasswordStep {
public:
    SSPSReset();

protected:
    void submit(const QString& password, const QString& code) override { resetPassword(password, code, {}); }
    void onCodeRefused(const QString& message) override;
};

} // namespace signin
