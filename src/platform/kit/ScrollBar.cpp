/*
 * Sizes and places a thumb inside a padded track according to value, range and page. The setters
 * store their numbers and invalidate, and draw() derives the geometry from them. Limits and value
 * may therefore be set in any order, since nothing is checked until then.
 */
#include "platform/kit/ScrollBar.h"

#include "platform/core/Property.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(Direction direction) : m_direction(direction) {
    setThumb(std::make_shared<Quad>(8, 8, 0xCCCCCC));
}

void ScrollBar::setValue(double value) {
    if (std::exchange(m_value, value) == value)
        return;
    invalidate(FlagData);
    dispatchEventWith(Event::Change);
}

void ScrollBar::setMinimum(double minimum) {
    m_minimum = minimum;
    invalidate(FlagData);
}

void ScrollBar::setMaximum(double maximum) {
    m_maximum = maximum;
    invalidate(FlagData);
}

void ScrollBar::setPage(double page) {
    m_page = page;
    invalidate(FlagData);
}

void ScrollBar::setThumb(DisplayObjectPtr thumb) {
    removeChild(std::exchange(m_thumb, std::move(thumb)), true);
    // Measured before draw() stretches the thumb, because the stretched size could not serve as
    // the least length.
    m_thumbSize = m_thumb ? QSizeF(m_thumb->width(), m_thumb->height()) : QSizeF(0, 0);
    addChild(m_thumb);
    invalidate(FlagSkin);
}

void ScrollBar::setPadding(const QMarginsF& padding) {
    m_padding = padding;
    invalidate(FlagSkin);
}

void ScrollBar::draw() {
    const QSizeF least = m_thumbSize.grownBy(m_padding);
    setMeasuredSize(least.width(), least.height());
    const double range = m_maximum - m_minimum;
    if (!m_thumb)
        return;
    m_thumb->setVisible(range > 0);
    // Written as a negation so that a range that is not a number ends here too, before the
    // divisions below.
    if (!(range > 0))
        return;

    const bool vertical = m_direction == Direction::Vertical;
    const QRectF track = localBounds().marginsRemoved(m_padding);
    const double room = vertical ? track.height() : track.width();
    // Without a page size, a tenth of the range stands in for it.
    const double page = m_page > 0 ? m_page : range / 10;
    // The thumb takes the page's share of range plus page: a room of 200, a range of 300 and a
    // page of 100 give 200 * 100 / 400 = 50.
    const double length =
        std::max(vertical ? m_thumbSize.height() : m_thumbSize.width(), room * page / (range + page));
    // The clamp holds the thumb in the track when the value lies outside the range. In the example
    // above, half way is (200 - 50) * 0.5 = 75.
    const double offset = (room - length) * std::clamp((m_value - m_minimum) / range, 0.0, 1.0);
    m_thumb->setSize(vertical ? m_thumbSize.width() : length, vertical ? length : m_thumbSize.height());
    m_thumb->setPosition(track.x() + (vertical ? 0 : offset), track.y() + (vertical ? offset : 0));
}

const PropertyTable& ScrollBar::properties() const {
    static const PropertyTable table(&Control::properties(),
                                     {property("value", &ScrollBar::value, &ScrollBar::setValue)});
    return table;
}

} // namespace platform
