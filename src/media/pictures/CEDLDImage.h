#pragma once

// The picture view of the download centre's rows. It remembers whether its row is an audio row.

#include "media/pictures/CLDImage.h"

namespace media {

class CEDLDImage : public CLDImage {
public:
    CEDLDImage(double w, double h, quint32 color = 0x00FFFF, bool bdefualt = false)
        : CLDImage(w, h, color, bdefualt) {}

    bool mode() const { return m_mode; }
    void setmode(bool mode) { m_mode = mode; }

private:
    bool m_mode = false;
};

} // namespace media
