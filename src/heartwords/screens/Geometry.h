#pragma once

// Placement that the heart-words screens share.

#include "baselib/values/Numbers.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

// The y, in whole live units, that lies this many base units above the bottom of the stage.
inline int aboveBottom(double baseUnits) {
    using toolkit::CPosUtil;
    return baselib::toInt(CPosUtil::visibleHeight() - baseUnits * CPosUtil::scalex);
}

} // namespace heartwords
