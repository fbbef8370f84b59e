/*
 * Scrolls a row of items sideways through one number, m_posx, and keeps only those built that meet
 * the window. Dragging and flinging both go through setPosx(), which stores a whole position and
 * calls layout(). A drag must first pass considerDrag(); its release starts a tween that writes
 * posx by name, followed by a second one when the target lies outside the content.
 */
#include "toolkit/lists/CHListBase.h"

#include "baselib/values/Numbers.h"
#include "platform/core/Property.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layers/MyTween.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CLock.h"

namespace toolkit::lists {

using shell::CQGlobal;

namespace {

constexpr double DragThreshold = 30;
constexpr double WindowHeight = 267;
constexpr double ItemTop = 9;

// A fling goes as far as the finger would have gone in this many milliseconds.
constexpr double FlingReach = 180;
constexpr double FlingSeconds = 0.3;
constexpr double SnapSeconds = 0.2;

} // namespace

CHListBase::CHListBase(int w, int h, int backColor, int gap)
    : HorizontalStrip(w, h, backColor, gap), m_ctrlwidth(w), tween(std::make_shared<MyTween>(nullptr, 0)) {}

const platform::PropertyTable& CHListBase::properties() const {
    static const platform::PropertyTable table(
        &HorizontalStrip::properties(),
        {platform::property("posx", &CHListBase::posx, &CHListBase::setPosx)});
    return table;
}

void CHListBase::setPosx(double posx) {
    m_posx = baselib::toInt(posx);
    layout();
}

void CHListBase::addItem(const std::shared_ptr<ListItem>& item, const QRectF& rectangle) {
    item->setPageRC(rectangle);
    m_contain->addChild(item);
    m_aupstate.push_back(item);
}

void CHListBase::removeAllItems() {
    // Stopped first, or a running fling would move the emptied list away from 0.
    sbarTweenComplete();
    m_posx = 0;
    for (const auto& item : std::exchange(m_aupstate, {})) {
        item->clean();
        item->removeFromParent();
    }
}

void CHListBase::layout() {
    // With m_posx at -500 the window starts at 500, and an item at 520 is placed at x 20.
    const QRectF window(-m_posx, 0, CQGlobal::UI_WIDTH, WindowHeight);
    // This runs on every change of position, so create() and clean() must tolerate repeated calls
    // on the same item.
    for (size_t i = 0; i < m_aupstate.size(); ++i) {
        const auto item = m_aupstate[i];
        const bool inWindow = isRange(item->pageRC(), window);
        if (inWindow) {
            item->nindex = static_cast<int>(i);
            item->create();
            CPosUtil::setPos(item, item->pageRC().x() + m_posx, ItemTop);
        } else {
            item->clean();
        }
        item->setVisible(inWindow);
    }
}

void CHListBase::onClick(platform::TouchEvent& event) {
    // A negative index means that the touch was no tap on an item, and the selection stays as it
    // was.
    const int index = tappedIndex(event, m_aupstate);
    if (index < 0)
        return;
    m_nindex = index;
    announceSelection();
}

void CHListBase::sbarTweenComplete() {
    MyTween::CLEAN(tween);
}

// Takes the lock only when checkLock() allows it. Otherwise _Move is not set here, and without it
// the release starts no fling.
void CHListBase::considerDrag(double distance) {
    if (distance <= DragThreshold || !CLock::instance().checkLock())
        return;
    CLock::instance().setLock(true);
    _Move = true;
}

// The left end of a drag is measured against the design's width, so a narrower list overshoots less there.
void CHListBase::dragBy(double delta) {
    // A list 20 units narrower than the design may overshoot 20 less on the left, but never less
    // than 0.
    const double leftOvershoot = std::max(0.0, Overshoot - (CQGlobal::UI_WIDTH - m_ctrlwidth));
    setPosx(std::clamp<double>(m_posx + delta, -scrollRange() - leftOvershoot, Overshoot));
}

void CHListBase::onTouchEnded(double distance, qint64 milliseconds) {
    if (!_Move)
        return;
    // At least one millisecond, to avoid a division by zero. 100 units in 200 ms give a speed of
    // 0.5 and a fling of 90.
    const double speed = distance / std::max<qint64>(milliseconds, 1);
    const double fling = std::min(speed * FlingReach, CQGlobal::UI_WIDTH);
    const double target = m_posx + (m_direction ? fling : -fling);
    const double rest = std::clamp(target, -scrollRange(), 0.0);

    MyTween::CLEAN(tween);
    tween->reset(this, FlingSeconds, "easeOut");
    tween->animate("posx", target);
    // From -50, a fling of 90 to the right targets 40, and the second tween then brings the list
    // back to 0.
    if (rest != target) {
        tween->nextTween = std::make_shared<MyTween>(this, SnapSeconds, "easeOut");
        tween->nextTween->animate("posx", rest);
    }
    // The cleanup belongs to the last tween, since running it after the first of two would cut off
    // the return.
    auto& last = tween->nextTween ? *tween->nextTween : *tween;
    last.onComplete = platform::guard(this, &CHListBase::sbarTweenComplete);
    platform::AnimationClock::shared().add(tween);
}

} // namespace toolkit::lists
