#pragma once

// The base of the rows of the vertical picker lists. A tap on one of a row's targets bubbles "saux_uiClick"
// with that target's column.

#include "platform/display/Touch.h"
#include "toolkit/views/UScreen.h"

namespace heartwords {

class PickerRow : public toolkit::UScreen {
public:
    // In live units.
    double getwidth() const;
    double getheight() const;

    bool bselect() const { return m_bselect; }
    virtual void setBselect(bool selected) { m_bselect = selected; }

protected:
    // The width of the rows beside the tags, in base units.
    static constexpr int ContentWidth = 493;

    // In base units.
    explicit PickerRow(const QSize& size) : m_baseSize(size) {}

    void addTapTarget(platform::DisplayObject& target, int column = 0);
    static void fadeIn(platform::DisplayObject& cell);

private:
    void onTargetTouch(const platform::Touch& touch, int column);

    QSize m_baseSize;
    QPointF m_touchStart;
    bool m_bselect = false;
};

} // namespace heartwords
