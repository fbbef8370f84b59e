#pragma once

// The last step for a forgotten password and for a change of phone: a new password for the verified number.

#include "signin/registration/SetPasswordStep.h"

namespace signin {

class SSSetPassowrdFG : public SetPasswordStep {
public:
    // The caption of the finish button, if not the usual one.
    QString btnname;

protected:
    void addedToStageHandler() override;
    void submit(const QString& password) override;
};

} // namespace signin
