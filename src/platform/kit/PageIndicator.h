#pragma once

// The row of dots under a paged view, centred in its size. A tap before or after the selected dot moves one
// page that way. A different index raises Event::Change.

#include "platform/kit/Control.h"

namespace platform {

class PageIndicator : public Control {
public:
    using SymbolFactory = std::function<DisplayObjectPtr()>;

    PageIndicator();

    void setPageCount(int count);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    void setSymbolFactories(SymbolFactory normal, SymbolFactory selected);
    void setGap(double gap);
    void setPadding(double padding);
    void setMinTouchSize(const QSizeF& size) { m_minTouchSize = size; }

    void draw() override;
    DisplayObject* hitTest(const QPointF& point) override;

private:
    void onTouch(class TouchEvent& event);

    SymbolFactory m_normalSymbol;
    SymbolFactory m_selectedSymbol;
    QSizeF m_minTouchSize{0, 0};
    int m_pageCount = 1;
    int m_selectedIndex = 0;
    double m_gap = 0;
    double m_padding = 0;
};

} // namespace platform
