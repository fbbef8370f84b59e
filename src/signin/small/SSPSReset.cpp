/*
 * Asks for codes of the register type with a 99-second countdown, and steps back on refusal.
 */
#include "signin/small/SSPSReset.h"

#include "socket/account/CSKSMS.h"

namespace signin {

SSPSReset::SSPSReset() : CodeAndPasswordStep(sockets::CSKSMS::TYPE_REGISTER, 99) {}

void SSPSReset::onCodeRefused(const QString& message) {
    conclude(message, [this] { onBack(); });
}

} // namespace signin
