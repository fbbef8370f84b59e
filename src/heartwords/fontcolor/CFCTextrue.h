#pragma once

// The two discs of one palette colour: the swatch itself, and the small centre of its selected look.

#include "platform/display/Texture.h"

namespace heartwords {

class CFCTextrue {
public:
    void setcolor(quint32 color, int radius);
    quint32 color() const { return m_color; }

    platform::TexturePtr _txdef;
    platform::TexturePtr _txselcenter;

private:
    quint32 m_color = 0;
};

} // namespace heartwords
