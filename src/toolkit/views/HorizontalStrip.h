#pragma once

// What the tab strip and the kinetic list have in common: a container that is dragged sideways under the
// gesture lock, an optional background, and a selected index.

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "toolkit/views/UScreen.h"

namespace toolkit {

class HorizontalStrip : public UScreen {
public:
    static constexpr int NoBackground = -1;

    // Subclasses extend the setter to show the selection.
    int nindex() const { return m_nindex; }
    virtual void setNindex(int index) { m_nindex = index; }

    // Entries hear a touch before the strip does, so they still see this set when a drag ends.
    bool mDraging() const { return _Move; }
    void setMDraging(bool dragging) { _Move = dragging; }

    void dispose() override;

protected:
    // How far the content may be dragged beyond its ends.
    static constexpr int Overshoot = 120;

    // The size is in base units.
    HorizontalStrip(int w, int h, int backColor, int gap);

    virtual void onTouchBegan() {}

    // The finger has travelled this far without starting a drag; the strip may start one.
    virtual void considerDrag(double distance) = 0;
    virtual void dragBy(double delta) = 0;

    // The whole horizontal travel of the touch, and its duration.
    virtual void onTouchEnded(double distance, qint64 milliseconds) = 0;

    // The index of the entry whose handler hears a tap; -1 for any other touch event.
    template <class Entries>
    static int tappedIndex(const platform::TouchEvent& event, const Entries& entries) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].get() == event.currentTarget())
                return isTapOn(event, entries[i].get()) ? static_cast<int>(i) : -1;
        }
        return -1;
    }

    // Bubbles "saux_selectedChanged" with the selected index.
    void announceSelection();

    std::shared_ptr<platform::Quad> m_quad;
    platform::ContainerPtr m_contain;
    int m_gap;
    int m_nindex = 0;
    bool _Move = false;

    // The last step of the drag did not go left.
    bool m_direction = false;

private:
    static bool isTapOn(const platform::TouchEvent& event, const platform::DisplayObject* entry);
    void onStripTouch(platform::TouchEvent& event);
    void followFinger(double fingerX);

    double _benginX = 0;
    double _oldX = 0;
    qint64 m_pretime = 0;
};

} // namespace toolkit
