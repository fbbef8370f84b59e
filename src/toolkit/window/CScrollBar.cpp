/*
 * Turns a range, a page size and a value into the place of a single thumb. The setters correct
 * what they are given and invalidate the bar; draw() then lays out the thumb. A value is refused
 * until setTxrThumb() has set a direction, and also while the change event for an earlier value is
 * still being dispatched.
 */
#include "toolkit/window/CScrollBar.h"

#include "baselib/log/LogsAux.h"
#include "toolkit/controls/MyImageEx.h"

#include <cmath>

namespace toolkit {

namespace {

constexpr const char* FlagThumb = "CScrollBar-txr";
// draw() tests only FlagThumb; the thumb is laid out whichever flag was set.
constexpr const char* FlagPosition = "CScrollBar-Pos";
constexpr double LeastThumb = 2;

// NaN counts as 0 too.
double notNegative(double value) {
    return value > 0 ? value : 0;
}

} // namespace

CScrollBar::CScrollBar(const QString& name) : m_prefix(name + "_sbar") {
    setName(m_prefix);
    ScrollBar::setStep(1);
    setThumb(nullptr);
    setQuickHitAreaEnabled(true);
}

void CScrollBar::setTxrThumb(platform::TexturePtr thumb, bool txrOwner, ThumbDirection direction) {
    invalidate(FlagThumb);
    if (!thumb) {
        removeChild(std::exchange(m_thumb, nullptr), true);
        m_direction = DIRECTION_UNKNOWN;
        setName(m_prefix);
        return;
    }
    if (m_thumb)
        m_thumb->setTexture(std::move(thumb));
    else
        m_thumb = add<MyImageEx>(std::move(thumb), txrOwner);
    m_direction = direction;
    setName(m_prefix + (direction == DIRECTION_HORZ ? "_horz" : "_vert"));
}

void CScrollBar::setRange(double min, double max) {
    min = notNegative(min);
    if (notNegative(max) < min)
        baselib::LogsAux::newMsg("CScrollBar", "setRange", "Warning ! max < min, auto correct !");
    // The minimum goes straight to the base class, because the override would hold it to the old
    // maximum: going from 0–100 to 200–500, it would cut 200 to 100. setMaximum() then raises a
    // maximum that is too small, so 50 and 20 become 50 and 50.
    ScrollBar::setMinimum(min);
    setMaximum(max);
}

void CScrollBar::setMinimum(double minimum) {
    ScrollBar::setMinimum(minimum <= maximum() ? minimum : maximum());
    invalidate(FlagPosition);
}

void CScrollBar::setMaximum(double maximum) {
    ScrollBar::setMaximum(maximum >= minimum() ? maximum : minimum());
    invalidate(FlagPosition);
}

void CScrollBar::setPage(double page) {
    ScrollBar::setPage(notNegative(page));
    invalidate(FlagPosition);
}

void CScrollBar::setStep(double step) {
    ScrollBar::setStep(notNegative(step));
}

void CScrollBar::setValue(double value) {
    if (m_announcing || m_direction == DIRECTION_UNKNOWN) {
        baselib::LogsAux::newMsg("CScrollBar", "set value",
                                 m_announcing ? "Warning ! dead loop !"
                                              : "Warning ! please call setTxrThumb first !");
        return;
    }
    // NaN never equals itself, so if stored it would make each later call look like a change.
    value = std::isnan(value) ? 0 : value;
    if (std::exchange(m_value, value) == value)
        return;
    invalidate(FlagPosition);
    if (!m_changeEvents)
        return;
    // A listener may drop the last reference to the bar, and m_announcing is still written after
    // the dispatch.
    const auto alive = platform::sharedFrom(this);
    m_announcing = true;
    dispatchEventWith(platform::Event::Change);
    m_announcing = false;
}

void CScrollBar::pad(void (QMarginsF::*side)(qreal), double padding) {
    (m_padding.*side)(notNegative(padding));
    invalidate(FlagThumb);
}

void CScrollBar::setPadding(double padding) {
    m_padding = QMarginsF() + notNegative(padding);
    invalidate(FlagThumb);
}

double CScrollBar::minWidth() const {
    return paddingLeft() + paddingRight() + (m_thumb ? LeastThumb : 0);
}

double CScrollBar::minHeight() const {
    return paddingTop() + paddingBottom() + (m_thumb ? LeastThumb : 0);
}

void CScrollBar::draw() {
    // The bar only grows here; it keeps a size that already exceeds the least one.
    if (isInvalid(FlagThumb))
        setSize(std::max(width(), minWidth()), std::max(height(), minHeight()));
    if (m_thumb && m_thumb->visible())
        layoutThumb();
}

void CScrollBar::layoutThumb() {
    const QRectF inner = localBounds().marginsRemoved(m_padding);
    const double range = maximum() - minimum();
    // Without a page the whole range counts as in view. That also covers an empty range: `fits` is
    // then true, and neither division by a zero length is reached.
    const double inView = page() > 0 ? std::min(page(), range) : range;
    const bool fits = inView >= range;
    // With a range of 0–1000, a page of 200 and a value of 400, progress is 400 / 800 = 0.5.
    // Values outside the range are held to the ends.
    const double progress = fits ? 0 : std::clamp((m_value - minimum()) / (range - inView), 0.0, 1.0);

    if (m_direction != DIRECTION_VERT) {
        m_thumb->setPosition(inner.left() + (inner.width() - m_thumb->width()) * progress,
                             inner.top() + (inner.height() - m_thumb->height()) / 2);
        return;
    }
    // How far the value lies outside its scrollable range, on either side. In a range of 0–1000
    // with 200 in view, a value of 850 is 50 past the last position, 800, which leaves 150 shown.
    const double overscroll = std::max({0.0, minimum() - m_value, m_value - (maximum() - inView)});
    const double shown = notNegative(inView - overscroll);
    m_thumb->setSize(inner.width(),
                     fits ? inner.height() : std::max(m_thumb->height(), inner.height() * shown / range));
    // Placed after sizing, because the free travel depends on the height just set.
    m_thumb->setPosition(inner.left(), inner.top() + (inner.height() - m_thumb->height()) * progress);
}

void CScrollBar::clean() {
    removeChild(std::exchange(m_thumb, nullptr), true);
    removeEventListeners(platform::Event::Change);
}

void CScrollBar::dispose() {
    clean();
    ScrollBar::dispose();
}

} // namespace toolkit
