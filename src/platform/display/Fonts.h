#pragma once

// The system font behind a text format.

#include "platform/display/TextFormat.h"

#include <QFont>

namespace platform {

// The application's one typeface serves every font name.
QFont fontFor(const TextFormat& format, double scale = 1);

} // namespace platform
