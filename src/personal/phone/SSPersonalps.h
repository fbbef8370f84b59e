#pragma once

// The second step of binding a phone in the 640-wide design: it has a code sent, and takes the code and a
// password ("ps"). It goes back when no code can be sent.

#include "signin/small/CodeAndPasswordStep.h"

namespace personal {

class SSPersonalps : public signin::CodeAndPasswordStep {
public:
    SSPersonalps();

private:
    void addedToStageHandler() override;
    void submit(const QString& password, const QString& code) override;
    void onCodeRefused(const QString& message) override;
};

} // namespace personal
