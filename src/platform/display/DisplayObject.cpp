/*
 * Keeps the position, scale, rotation and appearance of a node in the display tree and turns them
 * into transforms, bounds, hit tests and bitmaps. Numeric setters go through change(), which
 * stores a new value and calls requestRedraw() to ask the stage for a frame. Coordinate
 * conversions climb the m_parent chain, multiplying one transform() per level, and bounds start
 * from the localBounds() that a subclass supplies. Being on the stage is a separate flag,
 * m_onStage; setOnStage() changes and announces it, and without it no redraw is requested.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Property.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <QPainter>

#include <cmath>

namespace platform {
namespace {

constexpr double LargestBitmapSide = 16384;
// A plain int without locking, so objects must be made and destroyed on one thread for the count
// to hold.
int liveObjects = 0;

} // namespace

// Rectangles that share an edge never both claim a point on it: with x ranges 0 to 10 and 10 to
// 20, x = 10 belongs to the second alone.
bool containsPoint(const QRectF& rectangle, const QPointF& point) {
    return point.x() >= rectangle.left() && point.x() < rectangle.right() && point.y() >= rectangle.top() &&
           point.y() < rectangle.bottom();
}

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

int DisplayObject::liveCount() {
    return liveObjects;
}

void DisplayObject::change(double& field, double value) {
    // An unchanged value costs no frame, and NaN or infinity is dropped before it can spoil a
    // transform.
    if (field == value || !std::isfinite(value))
        return;
    field = value;
    requestRedraw();
}

void DisplayObject::requestRedraw() const {
    if (!m_onStage)
        return;
    // Starts at the object itself; one hidden link in the chain means that nothing below it shows,
    // so no frame is needed.
    for (const DisplayObject* object = this; object; object = object->m_parent)
        if (!object->m_visible)
            return;
    Stage::invalidate();
}

void DisplayObject::setX(double x) {
    change(m_x, x);
}

void DisplayObject::setY(double y) {
    change(m_y, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

double DisplayObject::width() const {
    return bounds().width();
}

double DisplayObject::height() const {
    return bounds().height();
}

void DisplayObject::setWidth(double width) {
    const double natural = localBounds().width();
    // Keeps a mirrored object mirrored: at a natural width of 200 and a scale of -1, a width of
    // 100 gives a scale of -0.5. A natural width of 0 cannot be scaled to anything, so the call
    // then does nothing.
    if (natural != 0)
        setScaleX((m_scaleX < 0 ? -std::abs(width) : width) / natural);
}

void DisplayObject::setHeight(double height) {
    const double natural = localBounds().height();
    if (natural != 0)
        setScaleY((m_scaleY < 0 ? -std::abs(height) : height) / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setScaleX(double scale) {
    change(m_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    change(m_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivotX(double x) {
    change(m_pivotX, x);
}

void DisplayObject::setPivotY(double y) {
    change(m_pivotY, y);
}

void DisplayObject::centerPivot() {
    // The position stays as it is, so the object shifts until its centre lies at (x, y).
    const QPointF centre = localBounds().center();
    setPivotX(centre.x());
    setPivotY(centre.y());
}

void DisplayObject::setRotation(double radians) {
    change(m_rotation, radians);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN passes through the clamp unchanged and is then refused by change().
    change(m_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    // The parent is asked because an object that has just been hidden would fail its own
    // visibility check, and the frame that erases it would never be requested.
    if (std::exchange(m_visible, visible) != visible && m_parent)
        m_parent->requestRedraw();
}

void DisplayObject::setMask(std::shared_ptr<Mask> mask) {
    if (m_mask == mask)
        return;
    m_mask = std::move(mask);
    requestRedraw();
}

void DisplayObject::setBlur(double horizontal, double vertical) {
    change(m_blur.rwidth(), std::abs(horizontal));
    change(m_blur.rheight(), std::abs(vertical));
}

void DisplayObject::setShadow(const std::optional<Shadow>& shadow) {
    m_shadow = shadow;
    requestRedraw();
}

Stage* DisplayObject::stage() const {
    auto* root = const_cast<DisplayObject*>(this);
    while (root->m_parent)
        root = root->m_parent;
    // The topmost ancestor of a detached tree is no Stage, so the cast gives null.
    return dynamic_cast<Stage*>(root);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (m_parent)
        m_parent->removeChild(sharedFrom(this), dispose);
    else if (dispose)
        this->dispose();
}

QTransform DisplayObject::transform() const {
    // The product below, written out for no rotation. With x = 100, pivotX = 10 and scaleX = 2 the
    // offset is 80, so the pivot at local x = 10 lands on 20 + 80 = 100.
    if (m_rotation == 0)
        return {m_scaleX, 0, 0, m_scaleY, m_x - m_pivotX * m_scaleX, m_y - m_pivotY * m_scaleY};
    // Qt applies the last call to a point first: the pivot moves to the origin, then come scale,
    // rotation and position.
    return QTransform()
        .translate(m_x, m_y)
        .rotateRadians(m_rotation)
        .scale(m_scaleX, m_scaleY)
        .translate(-m_pivotX, -m_pivotY);
}

QTransform DisplayObject::transformTo(const DisplayObject* space) const {
    QTransform upwards;
    const DisplayObject* object = this;
    // Each parent's transform is multiplied on the right, so a point passes through the object's
    // own transform first. The loop ends early when `space` is an ancestor.
    for (; object && object != space; object = object->m_parent)
        upwards *= object->transform();
    // When `space` is no ancestor, the climb has reached the root, and the inverse of the way up
    // from `space` leads back down. This needs both objects to be in the same tree.
    return object == space ? upwards : upwards * space->transformTo(nullptr).inverted();
}

QPointF DisplayObject::localToGlobal(const QPointF& point) const {
    return transformTo(nullptr).map(point);
}

QPointF DisplayObject::globalToLocal(const QPointF& point) const {
    return transformTo(nullptr).inverted().map(point);
}

QRectF DisplayObject::bounds() const {
    return transform().mapRect(localBounds());
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const {
    return transformTo(space).mapRect(localBounds());
}

bool DisplayObject::acceptsTouchAt(const QPointF& point) const {
    return m_visible && m_touchable && (!m_mask || m_mask->contains(point));
}

DisplayObject* DisplayObject::hitTest(const QPointF& point) {
    return acceptsTouchAt(point) && containsPoint(localBounds(), point) ? this : nullptr;
}

QImage DisplayObject::drawToBitmap(double scale, const std::optional<QRectF>& region) const {
    const QRectF area = region.value_or(localBounds());
    const QSizeF size = area.size() * scale;
    // Written as a negated test so that a NaN size fails it too. The result is then a null image.
    if (!(size.width() >= 1 && size.height() >= 1 &&
          std::max(size.width(), size.height()) <= LargestBitmapSide))
        return {};

    QImage picture = bitmap::transparent(size.toSize());
    QPainter painter(&picture);
    painter.scale(scale, scale);
    // Comes after the scaling, so it counts in local units and puts the area's top left corner on
    // pixel (0, 0).
    painter.translate(-area.topLeft());
    Renderer::drawContent(painter, *this);
    painter.end();
    return picture;
}

void DisplayObject::dispose() {
    removeAllEventListeners();
    m_mask = nullptr;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return m_parent;
}

void DisplayObject::setOnStage(bool onStage) {
    if (std::exchange(m_onStage, onStage) == onStage)
        return;
    static const QString added = Event::AddedToStage;
    static const QString removed = Event::RemovedFromStage;
    stageChanged(onStage);
    // stageChanged() may itself have put the object on or off the stage again; the event would
    // then report a state that no longer holds.
    if (m_onStage == onStage)
        dispatchEventWith(onStage ? added : removed);
}

const PropertyTable& DisplayObject::properties() const {
    using Self = DisplayObject;
    // Built on first use and chained to the base table. "scale" reads scaleX but writes both axes.
    static const PropertyTable table(&Object::properties(),
                                     {
                                         property("x", &Self::x, &Self::setX),
                                         property("y", &Self::y, &Self::setY),
                                         property("alpha", &Self::alpha, &Self::setAlpha),
                                         property("width", &Self::width, &Self::setWidth),
                                         property("height", &Self::height, &Self::setHeight),
                                         property("scale", &Self::scaleX, &Self::setScale),
                                         property("scaleX", &Self::scaleX, &Self::setScaleX),
                                         property("scaleY", &Self::scaleY, &Self::setScaleY),
                                         property("pivotX", &Self::pivotX, &Self::setPivotX),
                                         property("pivotY", &Self::pivotY, &Self::setPivotY),
                                         property("rotation", &Self::rotation, &Self::setRotation),
                                         property("visible", &Self::visible, &Self::setVisible),
                                         property("touchable", &Self::touchable, &Self::setTouchable),
                                         property("name", &Self::name, &Self::setName),
                                     });
    return table;
}

} // namespace platform
