/*
 * Builds text formats aligned to the start both ways, with a left margin. Only the size is scaled;
 * the margin is passed on as given. The scale is this function's own static, read at its first
 * call and independently of the one in CFMacro.
 */
#include "model/constants/CMacro.h"

#include "toolkit/placement/CPosUtil.h"

namespace model {

platform::TextFormat CMacro::format(double designSize, quint32 color, double leftMargin) {
    static const double scale = toolkit::CPosUtil::fontscale;
    return {.size = designSize * scale,
            .color = color,
            .horizontalAlign = platform::Align::Start,
            .verticalAlign = platform::Align::Start,
            .leftMargin = leftMargin};
}

} // namespace model
