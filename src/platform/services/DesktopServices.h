#pragma once

// The native services as a Linux desktop can give them.

#include "platform/services/NativeServices.h"

namespace platform {

NativeServices makeDesktopServices(bool simulateExternalServices);

} // namespace platform
