/*
 * Turns touches into moving, turning and scaling of a unit, while the kind's shared lock admits
 * one gesture at a time. onTouch() takes the lock when a touch begins and frees it when one ends;
 * in between, follow() works for the holder alone. Turning and scaling go to the unit but
 * mirroring goes to the picture inside it, so the frame is not flipped. fitFrame() reads the
 * position and the picture's size, so it has to follow a change of either.
 */
#include "heartwords/units/TouchUnit.h"

#include "baselib/display/Tools.h"
#include "heartwords/showcase/CEdShowCase.h"
#include "heartwords/units/CEditFrame.h"
#include "toolkit/events/MyEventTypes.h"

#include <cmath>
#include <numbers>

namespace heartwords {

using platform::Touch;
using platform::TouchPhase;

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

double lengthOf(const QPointF& vector) {
    return std::hypot(vector.x(), vector.y());
}

double angleOf(const QPointF& vector) {
    return std::atan2(vector.y(), vector.x());
}

} // namespace

TouchUnit::TouchUnit(platform::DisplayObjectPtr picture, CLockManager& lock)
    : m_picture(std::move(picture)), m_edframe(add<CEditFrame>()), m_lock(lock) {
    // Assigns through the reference, which frees the lock shared by the whole kind. The frame
    // can't be fitted yet, because pictureSize() is still pure virtual during this constructor.
    m_lock = {};
    // The frame is already a child, so index 0 puts the picture beneath it.
    addChildAt(m_picture, 0);
    m_edframe->hide();
    m_edframe->addEventListener(toolkit::MyEventTypes::WND_CLOSED, this, [this] { clearPicture(); });
    m_edframe->addEventListener(CEditFrame::Mirror, this,
                                [this] { m_picture->setScaleX(-m_picture->scaleX()); });
    addEventListener(platform::TouchEvent::Type, this, &TouchUnit::onTouch);
}

QRectF TouchUnit::getrect() const {
    const QSizeF size = pictureSize();
    return {QPointF(x() - size.width() / 2, y() - size.height() / 2), size};
}

bool TouchUnit::checkhittest(const DisplayObject* target) const {
    return target != this && target != m_picture.get() && !baselib::Tools::isParent(m_picture.get(), target);
}

void TouchUnit::closeframe(const DisplayObject* target) {
    m_edframe->onTouch(target);
    m_edframe->hide();
}

void TouchUnit::placeCorner(const QPoint& corner) {
    const QPoint half(pictureSize().width() / 2, pictureSize().height() / 2);
    const QPointF centre = QPointF(corner) + half;
    setPosition(centre.x(), centre.y());
}

void TouchUnit::fitFrame() {
    m_edframe->setEditrc(getrect());
}

void TouchUnit::onTouch(platform::TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began)) {
        // Also met by a second finger on the holder: the gesture under way goes on, with its
        // brotation unchanged.
        if (m_lock.checkBegin())
            return;
        beginGesture();
    }
    if (!m_lock.checkMove(this))
        return;
    follow(event.getTouches(this, TouchPhase::Moved));
    if (const Touch* ended = event.getTouch(this, TouchPhase::Ended))
        endGesture(*ended);
}

// The canvas sends every touch to the selected unit, so only the canvas knows what lay under the finger.
void TouchUnit::beginGesture() {
    m_lock.setBegin(this);
    if (auto* canvas = baselib::Tools::getParentByPrototype<CEdShowCase>(this)) {
        brotation = m_edframe->Isrotation(canvas->currentHitTarget());
        canvas->currentDO = this;
    }
    m_edframe->show();
    fitFrame();
}

void TouchUnit::follow(const std::vector<const Touch*>& moving) {
    // Points are taken in the parent's space, which stays still while the unit itself turns and
    // moves. Three or more moving fingers match no branch and change nothing.
    const DisplayObject* card = parent();
    if (moving.size() == 2) {
        turnAndScale(moving[0]->previousLocation(card) - moving[1]->previousLocation(card),
                     moving[0]->location(card) - moving[1]->location(card));
        moveBy((moving[0]->movement(card) + moving[1]->movement(card)) / 2);
    } else if (moving.size() == 1 && brotation) {
        const QPointF centre(x(), y());
        turnAndScale(centre - moving[0]->previousLocation(card), centre - moving[0]->location(card));
        // The centre acts as a second finger that stays still, so the mean movement is half of
        // this finger's.
        moveBy(moving[0]->movement(card) / 2);
    } else if (moving.size() == 1) {
        moveBy(moving[0]->movement(card));
    }
}

void TouchUnit::moveBy(const QPointF& movement) {
    setPosition(x() + movement.x(), y() + movement.y());
}

// A span without length has no direction, and a scale of 0 could never be undone.
void TouchUnit::turnAndScale(const QPointF& before, const QPointF& now) {
    if (before.isNull() || now.isNull())
        return;
    // The remainder keeps the angle within half a turn either way and absorbs the jump of atan2:
    // from 3.1 to -3.1 the difference is -6.2, which becomes a turn of about 0.08.
    setRotation(std::remainder(rotation() + angleOf(now) - angleOf(before), FullTurn));
    // Fingers that go from 100 apart to 150 apart multiply the scale by 1.5.
    setScale(scaleX() * lengthOf(now) / lengthOf(before));
}

void TouchUnit::endGesture(const Touch& touch) {
    if (touch.tapCount == 2 && !touch.cancelled && parent())
        parent()->addChild(platform::sharedFrom(this));
    // The first finger to lift frees the lock, so one that stays down moves nothing until another
    // touch begins.
    m_lock.setend(this);
}

} // namespace heartwords
