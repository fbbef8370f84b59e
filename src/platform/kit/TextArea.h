#pragma once

// A text input of many lines. A text that is taller than the area scrolls under the finger.

#include "platform/kit/ScrollBar.h"
#include "platform/kit/TextInput.h"

namespace platform {

class TextArea : public TextInput {
public:
    TextArea();

    double scrollPosition() const { return m_scrollBar->value(); }
    void setScrollPosition(double position);

    void draw() override;

protected:
    void onTouch(TouchEvent& event) override;

private:
    std::shared_ptr<ScrollBar> m_scrollBar;
    double m_dragDistance = 0;
};

} // namespace platform
