#pragma once

// The sticker on the editable canvas. Its size is known only when its picture arrives, so a corner that it is
// given waits until then.

#include "heartwords/units/TouchUnit.h"

namespace media {
class CLDImage;
}

namespace heartwords {

class CTouchUnit : public TouchUnit {
public:
    explicit CTouchUnit(std::shared_ptr<media::CLDImage> view);

    // The top-left corner of the next picture. With a coordinate of NoPlace the unit stays where it is.
    void setpoint(int x, int y) { m_o_pt = {x, y}; }

    // Undoes turning, scaling and mirroring; the position stays.
    void clean();

private:
    QSize pictureSize() const override;
    void clearPicture() override;
    void onPictureArrived();

    static inline CLockManager lockmanage;

    std::shared_ptr<media::CLDImage> ob;
    QPoint m_o_pt;
};

} // namespace heartwords
