#pragma once

// The label used everywhere: a text field that takes extra touch margins.

#include "platform/display/TextField.h"
#include "toolkit/controls/HitMargins.h"

namespace toolkit {

class MyLabelEx : public platform::TextField, public HitMargins {
public:
    // Fractions of the size are cut.
    explicit MyLabelEx(double width = 0, double height = 0, const QString& text = {},
                       const platform::TextFormat& format = {});

    // Blanks the label in a way that always changes its text: "" becomes " ", anything else "".
    void reset();

    // Forgets the margins, then resets.
    void clean();

    platform::DisplayObject* hitTest(const QPointF& point) override { return hitWithMargins(*this, point); }

    // For debugging: paints the area that takes touches, behind the label. It needs a parent.
    void showarea();
};

} // namespace toolkit
