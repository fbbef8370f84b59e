/*
 * Rebuilds a centred row of symbols from two factories and moves the selection by taps. The
 * setters just mark what changed, and draw() then recreates the symbols, so a child's index equals
 * its page. onTouch() relies on this to find the selected symbol and compare the tap with its
 * edges.
 */
#include "platform/kit/PageIndicator.h"

#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

PageIndicator::PageIndicator() {
    addEventListener(TouchEvent::Type, this, &PageIndicator::onTouch);
}

void PageIndicator::setPageCount(int count) {
    if (std::exchange(m_pageCount, count) != count)
        invalidate(FlagData);
}

void PageIndicator::setSelectedIndex(int index) {
    // The inner max keeps the upper bound from falling below 0 when there are no pages. With 3
    // pages, index 5 becomes 2.
    index = std::clamp(index, 0, std::max(0, m_pageCount - 1));
    if (std::exchange(m_selectedIndex, index) == index)
        return;
    invalidate(FlagData);
    dispatchEventWith(Event::Change);
}

void PageIndicator::setSymbolFactories(SymbolFactory normal, SymbolFactory selected) {
    m_normalSymbol = std::move(normal);
    m_selectedSymbol = std::move(selected);
    invalidate(FlagSkin);
}

void PageIndicator::setGap(double gap) {
    m_gap = gap;
    invalidate(FlagSkin);
}

void PageIndicator::setPadding(double padding) {
    m_padding = padding;
    invalidate(FlagSkin);
}

void PageIndicator::draw() {
    removeChildren(true);
    if (!m_normalSymbol || !m_selectedSymbol)
        return;

    // Starting at minus one gap makes up for the gap that is added with the first symbol: three
    // symbols of 10 with a gap of 4 give -4 + 3 * 14 = 38.
    QSizeF row(-m_gap, 0);
    for (int page = 0; page < m_pageCount; ++page) {
        const auto symbol = page == m_selectedIndex ? m_selectedSymbol() : m_normalSymbol();
        addChild(symbol);
        row = {row.width() + m_gap + symbol->width(), std::max(row.height(), symbol->height())};
    }
    setMeasuredSize(row.width() + 2 * m_padding, row.height() + 2 * m_padding);

    double x = (width() - row.width()) / 2;
    for (const auto& symbol : children()) {
        symbol->setPosition(x, (height() - symbol->height()) / 2);
        x += symbol->width() + m_gap;
    }
}

DisplayObject* PageIndicator::hitTest(const QPointF& point) {
    // Each side grows to the minimum if it is smaller, around the same centre: bounds of 30 x 10
    // with a minimum of 44 x 44 reach from -7 to 37 across.
    QRectF area({}, localBounds().size().expandedTo(m_minTouchSize));
    area.moveCenter(localBounds().center());
    return acceptsTouchAt(point) && containsPoint(area, point) ? this : nullptr;
}

void PageIndicator::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    const auto selected = getChildAt(m_selectedIndex);
    if (!touch || touch->cancelled || !selected || !hitTest(touch->location(this)))
        return;
    const double x = touch->location(this).x();
    // A tap on the selected symbol itself does nothing. At either end setSelectedIndex() clamps
    // the step away, so no Change is raised.
    if (x < selected->x())
        setSelectedIndex(m_selectedIndex - 1);
    else if (x > selected->x() + selected->width())
        setSelectedIndex(m_selectedIndex + 1);
}

} // namespace platform
