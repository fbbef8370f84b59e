#pragma once

// The mouse pointer's form.

namespace platform {

// The hand that shows over something to click, or the usual arrow.
void setHandCursor(bool hand);

} // namespace platform
