#pragma once

// Tests and changes bits under a mask.

#include <QtGlobal>

namespace baselib {

class BitsFlagAux {
public:
    // Every bit of the mask; a mask of 0 is always set.
    static constexpr bool isSet(quint32 flags, quint32 flagMask) { return (flags & flagMask) == flagMask; }

    static constexpr quint32 update(quint32 flags, quint32 flagMask, bool value) {
        return value ? flags | flagMask : flags & ~flagMask;
    }
};

} // namespace baselib
