#pragma once

// The button used everywhere. It takes extra touch margins, and without a texture it is a clear rectangle
// that shows only its caption.

#include "toolkit/controls/ButtonEx.h"
#include "toolkit/controls/HitMargins.h"

namespace toolkit {

class MyButtonEx : public ButtonEx, public HitMargins {
public:
    // It has its texture's size until it is sized.
    explicit MyButtonEx(platform::TexturePtr texture = nullptr, const QString& text = {});

    void setUpState(platform::TexturePtr texture) override;
    platform::DisplayObject* hitTest(const QPointF& point) override { return hitWithMargins(*this, point); }

    // For debugging: paints the area that takes touches.
    void showarea();
};

} // namespace toolkit
