/*
 * Keeps a logical position beside the displayed one and funnels changes into three validation
 * methods. Setters of single values store the change and invalidate; the deferred call then brings
 * the display up to date, runs the subclass hook and dispatches the event. Ticks and the refresh
 * timer both lead to vaildDisplayList. Showing, hiding and removal first ask the listeners through
 * announce() and go ahead only if none refuses.
 */
#include "baselib/display/CGBase.h"

#include "baselib/display/ComponentEvents.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace baselib {

using platform::guard;

CGBase::CGBase()
    : m_positionCall(guard(this, [this] { vaildPosition(); }), true),
      m_sizeCall(guard(this, [this] { vaildSize(); }), true),
      m_displayListCall(guard(this, [this] { vaildDisplayList(); })) {}

void CGBase::setX(double x) {
    if (x == m_position.x() || !std::isfinite(x))
        return;
    // The old value comes from the display. With delayUpatePosition the display waits for
    // validation, so moves from 0 to 5 to 9 still report 0 as the old x.
    m_oldPosition.setX(GSprite::x());
    m_position.setX(x);
    coordinateChanged();
}

void CGBase::setY(double y) {
    if (y == m_position.y() || !std::isfinite(y))
        return;
    m_oldPosition.setY(GSprite::y());
    m_position.setY(y);
    coordinateChanged();
}

void CGBase::setPosition(const QPointF& p, bool noEvent) {
    if (displayedPosition() != p)
        m_oldPosition = displayedPosition();
    m_position = p;
    if (!delayUpatePosition)
        displayPosition();
    // With enabledDelayUpdate off, neither updatePosition() nor the move event follows.
    if (enabledDelayUpdate)
        vaildPosition(noEvent);
}

void CGBase::setWidth(double width) {
    if (width == this->width())
        return;
    GSprite::setWidth(width);
    if (enabledDelayUpdate)
        invalidateSize();
}

void CGBase::setHeight(double height) {
    if (height == this->height())
        return;
    GSprite::setHeight(height);
    if (enabledDelayUpdate)
        invalidateSize();
}

void CGBase::setSize(double width, double height, bool noEvent) {
    if (size() == QSizeF(width, height))
        return;
    GSprite::setWidth(width);
    GSprite::setHeight(height);
    vaildSize(noEvent);
}

void CGBase::vaildPosition(bool noEvent) {
    // Holds a reference to the component while hooks and listeners run, since one of them may let
    // go of the last other one.
    const auto self = platform::sharedFrom(this);
    displayPosition();
    updatePosition();
    if (!noEvent) {
        CMoveEvent moved(m_oldPosition, m_position);
        dispatchEvent(moved);
    }
    // Set after the event, so that listeners can still read this move from positionOffest().
    m_oldPosition = m_position;
}

void CGBase::vaildSize(bool noEvent) {
    const auto self = platform::sharedFrom(this);
    updateSize();
    if (noEvent)
        return;
    CResizeEvent resized(CResizeEvent::RESIZE, size());
    dispatchEvent(resized);
    // The parent is looked up after the component's own listeners have run, as they may have taken
    // it out of the tree.
    if (parent()) {
        CResizeEvent childResized(CResizeEvent::CHILD_RESIZE, size(), this);
        parent()->dispatchEvent(childResized);
    }
}

void CGBase::vaildDisplayList(bool noEvent) {
    updateDisplayList();
    if (!noEvent)
        announce(CGEvent::UPDATE_COMPLETE);
}

void CGBase::vaildNow() {
    const auto self = platform::sharedFrom(this);
    vaildPosition();
    vaildSize();
    vaildDisplayList();
}

void CGBase::setEnabledTick(bool enabled) {
    // Acts on a real change only. While paused the flag is just remembered, and setPaused(false)
    // hooks the listener later.
    if (std::exchange(m_enabledTick, enabled) != enabled)
        updateTickHook(0);
}

void CGBase::setPaused(bool paused) {
    if (std::exchange(m_paused, paused) != paused)
        updateTickHook(priority);
}

void CGBase::setRefreshInterval(int milliseconds) {
    m_refreshInterval = milliseconds;
    if (milliseconds > 0)
        m_refreshTimer.repeat(milliseconds, [this] { vaildDisplayList(); });
    else
        m_refreshTimer.stop();
}

void CGBase::setAsBitmap(bool asBitmap) {
    if (!content())
        return;
    m_asBitmap = asBitmap;
    // The content is hidden, not removed, so going back only means showing it again and dropping
    // the picture.
    content()->setVisible(!asBitmap);
    if (asBitmap)
        reRenderBitmap();
    else
        dropBitmap();
}

void CGBase::reRenderBitmap() {
    if (!content())
        return;
    const QRectF bounds = content()->bounds();
    // Rounded up so that part of a pixel at the edge is kept: bounds of 10.2 by 7 take a picture
    // of 11 by 7, into which the content is drawn at its own size.
    QImage picture =
        platform::bitmap::transparent({toInt(std::ceil(bounds.width())), toInt(std::ceil(bounds.height()))});
    if (!picture.isNull())
        platform::bitmap::draw(picture, {{0, 0}, bounds.size()}, content()->drawToBitmap());
    dropBitmap();
    m_bitmap = add<platform::Image>(platform::Texture::fromImage(picture));
    // The picture starts at 0, but the bounds may start elsewhere, say at -5; the image moves
    // there to cover the same area as the content.
    m_bitmap->setPosition(bounds.x(), bounds.y());
}

void CGBase::setVisible(bool visible) {
    const auto self = platform::sharedFrom(this);
    if (visible != this->visible() && announce(visible ? CGEvent::SHOW : CGEvent::HIDE))
        GSprite::setVisible(visible);
}

// A refusal leaves everything as it was, so listeners are asked before anything is taken down.
// Tick, refresh and snapshot go before the base class detaches the sprite, and setAsBitmap(false)
// also makes the content visible again.
void CGBase::destory() {
    const auto self = platform::sharedFrom(this);
    if (destoryed() || !announce(CGEvent::REMOVE))
        return;
    setEnabledTick(false);
    setRefreshInterval(0);
    setAsBitmap(false);
    GSprite::destory();
}

void CGBase::onTick(CTickEvent&) {
    vaildDisplayList();
}

void CGBase::displayPosition() {
    GSprite::setX(m_position.x());
    GSprite::setY(m_position.y());
}

// With delayUpatePosition on and enabledDelayUpdate off, neither branch runs: the new position
// waits for an explicit vaildPosition() or vaildNow().
void CGBase::coordinateChanged() {
    if (!delayUpatePosition)
        displayPosition();
    if (enabledDelayUpdate)
        invalidatePosition();
}

void CGBase::updateTickHook(int listenerPriority) {
    if (m_enabledTick && !m_paused)
        CTick::instance().addEventListener(CTickEvent::TICK, this, &CGBase::onTick, listenerPriority);
    else
        CTick::instance().removeEventListener(CTickEvent::TICK, this, &CGBase::onTick);
}

// False when a listener refuses.
bool CGBase::announce(const char* type) {
    CGEvent event(type);
    return dispatchEvent(event);
}

void CGBase::dropBitmap() {
    removeChild(std::exchange(m_bitmap, nullptr), true);
}

} // namespace baselib
