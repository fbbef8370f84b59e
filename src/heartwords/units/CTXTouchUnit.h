#pragma once

// The sentence on the editable canvas: a picture of the canvas's label, made only when the words or their
// colour change.

#include "heartwords/units/TouchUnit.h"

namespace toolkit {
class MyImageEx;
}

namespace heartwords {

class CTXTouchUnit : public TouchUnit {
public:
    CTXTouchUnit();

    // Shows the block of that size at the label's centre, unmirrored.
    void updatetext(const platform::DisplayObject& label, const QSize& size);

    // Places the picture's top-left corner.
    void setpoint(int x, int y) { placeCorner({x, y}); }

    void clean();

private:
    explicit CTXTouchUnit(std::shared_ptr<toolkit::MyImageEx> image);

    QSize pictureSize() const override { return m_size; }
    void clearPicture() override;

    static inline CLockManager lockmanage;

    std::shared_ptr<toolkit::MyImageEx> txtimage;
    QSize m_size{1, 1};
};

} // namespace heartwords
