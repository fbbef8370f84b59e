/*
 * Stacks a coloured square and a container of four thin strips, so that the frame is shown or
 * hidden as one.
 */
#include "heartwords/rows/CQuadElement.h"

#include "platform/display/Quad.h"

namespace heartwords {

using platform::Quad;

namespace {

constexpr int Side = 140;
constexpr int Line = 2;
constexpr quint32 FrameColor = 0xAAAAAA;
// The right and bottom strips start at 140 - 2 = 138, which keeps the frame inside the square.
constexpr QRect FrameLines[] = {
    {0, 0, Side, Line}, {0, 0, Line, Side}, {Side - Line, 0, Line, Side}, {0, Side - Line, Side, Line}};

} // namespace

CQuadElement::CQuadElement() : m_quad(add<Quad>(Side, Side)), m_frame(add<Container>()) {
    for (const QRect& line : FrameLines)
        m_frame->add<Quad>(line.width(), line.height(), FrameColor)->setPosition(line.x(), line.y());
    clear();
}

void CQuadElement::setColor(quint32 color) {
    m_quad->setColor(color);
}

} // namespace heartwords
