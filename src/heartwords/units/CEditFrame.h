#pragma once

// The frame around a selected unit, with mirror, close and rotate buttons on three of its corners. The
// buttons hear no touches: the unit asks the frame what a target means.

#include "platform/display/Container.h"

namespace heartwords {

class CEditFrame : public platform::Container {
public:
    static constexpr const char* Mirror = "Mirror";

    CEditFrame();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Surrounds a picture of this rectangle's size that is centred on the origin.
    void setEditrc(const QRectF& rectangle);

    bool Isrotation(const platform::DisplayObject* target) const;

    // Raises "saux_windowClosed" for the close button and Mirror for the mirror button.
    void onTouch(const platform::DisplayObject* target);

private:
    platform::DisplayObjectPtr addLine();
    platform::DisplayObjectPtr addButton(const char* texture);

    platform::DisplayObjectPtr top, left, bottom, right;
    platform::DisplayObjectPtr m_btnClose, m_btnMirror, m_btnRotation;
};

} // namespace heartwords
