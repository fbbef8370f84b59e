/*
 * Multiplies a design size by the font scale, which must have its final value before the first
 * call reads it.
 */
#include "model/constants/CFMacro.h"

#include "toolkit/placement/CPosUtil.h"

namespace model {

CFMacro::Format CFMacro::format(double designSize, quint32 color, platform::Align align) {
    static const double scale = toolkit::CPosUtil::fontscale;
    return {.size = designSize * scale, .color = color, .horizontalAlign = align};
}

} // namespace model
