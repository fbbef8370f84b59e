#pragma once

// Extra touch margins around a control, in its own units, so that small controls are easy to hit. The
// image, the label and the button share them. A margin below 0, or one that is no number, counts as 0.

#include "baselib/touch/CPaddingMgr.h"

namespace platform {
class DisplayObject;
}

namespace toolkit {

class HitMargins {
public:
    void setHitAreaExtra(double margin) { hitAreaExtraReset(margin, margin, margin, margin); }
    void setHitAreaExtraLeft(double margin);
    void setHitAreaExtraTop(double margin);
    void setHitAreaExtraRight(double margin);
    void setHitAreaExtraBottom(double margin);
    void hitAreaExtraReset(double left, double top, double right, double bottom);

protected:
    ~HitMargins() = default;

    void forgetMargins() { _hitAreaExtra = {}; }

    // The control itself when the point lies in its grown bounds, never one of its children.
    platform::DisplayObject* hitWithMargins(platform::DisplayObject& control, const QPointF& point) const;
    QRectF withMargins(const QRectF& bounds) const;

private:
    baselib::CPaddingMgr _hitAreaExtra;
};

} // namespace toolkit
