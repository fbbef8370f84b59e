#pragma once

// A square swatch of one colour, with an optional grey frame.

#include "platform/display/Container.h"

namespace platform {
class Quad;
}

namespace heartwords {

class CQuadElement : public platform::Container {
public:
    CQuadElement();

    void setColor(quint32 color);

    // Shows the frame, and hides it.
    void setkuang() { m_frame->setVisible(true); }
    void clear() { m_frame->setVisible(false); }

private:
    std::shared_ptr<platform::Quad> m_quad;
    platform::ContainerPtr m_frame;
};

} // namespace heartwords
