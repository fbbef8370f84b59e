/*
 * Builds the band and an empty label once; create() writes the stored caption, which survives
 * clean() for the next create().
 */
#include "legacy/achieve/CLabelLine.h"

#include "model/constants/CFMacro.h"

namespace legacy {

CLabelLine::CLabelLine(QString caption) : m_caption(std::move(caption)) {
    addQuad(*this, 0xEEEEEB, {0, 0, FullWidth, 14});
    // One-unit lines along the top and bottom edges of the 14-unit band.
    for (const double y : {0, 13})
        addQuad(*this, 0xDBDBDB, {0, y, FullWidth, 1});
    m_label = addLabel(*this, {48, 27, 500, 45}, model::CFMacro::TEXTFORMAT_28_2());
    m_label->setColor(0x565656);
    m_label->setHorizontalAlign(platform::Align::Start);
}

} // namespace legacy
