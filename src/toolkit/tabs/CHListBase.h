#pragma once

// The base of a strip of tabs that slides sideways as one block. A subclass adds its tabs to m_contain, lists
// them in m_aupstate and lets onClick hear the touches of each. The list that flings and builds only what is
// in view is lists::CHListBase.

#include "toolkit/views/HorizontalStrip.h"

namespace toolkit::tabs {

class CHListBase : public HorizontalStrip {
public:
    // The number of tabs times `gap` stands for the content's width.
    CHListBase(int w, int h, int backColor = NoBackground, int gap = 199);

protected:
    // Selects the tapped tab and bubbles "saux_selectedChanged" with its index.
    virtual void onClick(platform::TouchEvent& event);

    // The container rests between minus this and 0.
    double scrollRange() const;

    // Replaces the running slide.
    void slideTo(double x, qint64 milliseconds);

    void onTouchBegan() override;
    void considerDrag(double distance) override;
    void dragBy(double delta) override;
    void onTouchEnded(double distance, qint64 milliseconds) override;

    int m_width;

    // The tabs, and the selected looks of as many as have one.
    std::vector<platform::DisplayObjectPtr> m_aupstate;
    std::vector<platform::DisplayObjectPtr> m_adownstate;
};

} // namespace toolkit::tabs
