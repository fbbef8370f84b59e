/*
 * Multiplies by both horizontal scales, even for heights, before converting to an integer.
 */
#include "web/frame/IItem.h"

#include "baselib/values/Numbers.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

int stagePixels(double baseUnits) {
    return baselib::toInt(baseUnits * toolkit::CPosUtil::scalex * toolkit::CPosUtil::viewscalex);
}

} // namespace web
