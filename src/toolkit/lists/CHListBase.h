#pragma once

// The base of a list that is dragged and flung sideways and builds only the items in its window. A subclass
// adds its items with their rectangles, sets m_maxwidth and calls layout(). Everything here is in base units.
// The strip of tabs is tabs::CHListBase.

#include "toolkit/views/HorizontalStrip.h"

namespace toolkit {
class MyTween;
}

namespace toolkit::lists {

// An item keeps its own data, from which create() builds it.
class ListItem : public UScreen {
public:
    // Its place in the list, set just before it is built.
    int nindex = 0;
};

class CHListBase : public HorizontalStrip {
public:
    CHListBase(int w, int h, int backColor = NoBackground, int gap = 199);

    // 0 shows the start of the content, negative values what lies further right. Setting it lays out.
    double posx() const { return m_posx; }
    void setPosx(double posx);

    const platform::PropertyTable& properties() const override;

protected:
    // Lists an item after the others and adds it to the container.
    void addItem(const std::shared_ptr<ListItem>& item, const QRectF& rectangle);

    // Releases the items, takes them off the display, empties the list and returns to the start.
    void removeAllItems();

    // Builds and places the items in the window, and releases the others.
    virtual void layout();
    static bool isRange(const QRectF& a, const QRectF& b) { return meets(a, b); }

    // For an item's touches: selects the tapped item and bubbles "saux_selectedChanged" with its index.
    virtual void onClick(platform::TouchEvent& event);

    // Stops the fling.
    void sbarTweenComplete();

    void considerDrag(double distance) override;
    void dragBy(double delta) override;
    void onTouchEnded(double distance, qint64 milliseconds) override;

    int m_ctrlwidth;
    int m_maxwidth = 0;
    int m_posx = 0;
    std::vector<std::shared_ptr<ListItem>> m_aupstate;

private:
    double scrollRange() const { return std::max(0, m_maxwidth - m_ctrlwidth); }

    std::shared_ptr<MyTween> tween;
};

} // namespace toolkit::lists
