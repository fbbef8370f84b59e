#pragma once

// What the heap holds, to show how much an operation keeps.

#include <QtGlobal>

namespace support {

// In bytes; the sanitizers' own count where they replace the allocator.
qint64 heapInUse();

} // namespace support
