/*
 * Shows entries as pooled rows in a vertical list that is scrolled by hand. updateNV builds the
 * rows and gives each a fixed place on a page; m_posy is the page's offset, and layout moves the
 * rows by it, creating those in the visible band and cleaning the others. Touches change the
 * offset through setPosy, and so does the fling's tween after the finger is lifted. A click on a
 * row becomes an entry index, bubbled as a selection change.
 */
#include "heartwords/lists/CVListBase.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "heartwords/rows/PickerRow.h"
#include "platform/clock/Clock.h"
#include "platform/core/Property.h"
#include "platform/display/Quad.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/layers/MyTween.h"
#include "toolkit/scrolling/CLock.h"

#include <cmath>

namespace heartwords {

using baselib::toInt;
using platform::Clock;
using platform::TouchPhase;
using toolkit::CLock;
using toolkit::MyTween;
namespace MyEventTypes = toolkit::MyEventTypes;

namespace {

constexpr int InitialHeight = 502;
constexpr int RelayoutDelay = 50;
constexpr int FadeTime = 200;
constexpr double DragThreshold = 30;

// The share of the band's height that a fling covers at a speed of 1.
constexpr double FlingReach = 0.2 * 0.4;
constexpr double FlingSeconds = 0.3;
constexpr double SnapSeconds = 0.2;

} // namespace

CVListBase::CVListBase(const Metrics& metrics)
    : m_metrics(metrics), m_listViewHeight(InitialHeight),
      m_quad(add<platform::Quad>(metrics.width, InitialHeight, 0xFFFFFF)), m_contain(add<Container>()) {
    m_contain->setMask(platform::Mask::rectangle(m_quad->bounds()));
    addEventListener(platform::TouchEvent::Type, this, &CVListBase::onTouch);
}

const platform::PropertyTable& CVListBase::properties() const {
    // The tweens name "posy" as text, so the table has to offer it under that name.
    static const platform::PropertyTable table(
        &UScreen::properties(), {platform::property("posy", &CVListBase::posy, &CVListBase::setPosy)});
    return table;
}

void CVListBase::doshow() {
    setVisible(true);
    setAlpha(0.5);
    baselib::CTweenUtil::to(this, FadeTime, {{"alpha", 1}});
}

void CVListBase::listheight(int h) {
    if (h < 0 || h == m_listViewHeight)
        return;
    m_listViewHeight = h;
    m_quad->setHeight(h);
    // The mask is taken from the quad, so the quad must have its new height first.
    m_contain->setMask(platform::Mask::rectangle(m_quad->bounds()));
    layout();
}

void CVListBase::setPosy(double posy) {
    m_posy = toInt(posy);
    layout();
}

void CVListBase::setNindex(int index) {
    m_nindex = index;
    layout();
    markSelection();
}

void CVListBase::onCreate() {
    updateNV();
    m_relayout.start(RelayoutDelay, [this] { layout(); });
}

void CVListBase::onClean() {
    clearkuang();
    m_nindex = 0;
    m_posy = 0;
}

void CVListBase::clearkuang() {
    // A running tween would go on calling layout, so it stops before the rows go.
    stopFling();
    // The list is emptied before the rows are released, so nothing called meanwhile finds a row
    // that is on its way to the pool.
    for (const RowPtr& row : std::exchange(m_aupstate, {})) {
        row->removeEventListenersOf(this);
        row->clean();
        row->removeFromParent();
        freeRow(row);
    }
}

void CVListBase::updateNV() {
    if (!bcreate())
        return;
    clearkuang();
    m_maxheight = m_metrics.marginTop;
    for (int first = 0; first < entryCount(); first += m_metrics.columns) {
        const RowPtr row = takeRow(first);
        const double pitch = row->getheight() + m_metrics.gap;
        // The count does not include this row yet: with a top margin of 35 and a pitch of 100,
        // rows lie at 35, 135 and 235. The formula relies on equal row heights.
        row->setPageRC({0, m_metrics.marginTop + rowCount() * pitch, row->getwidth(), row->getheight()});
        row->addEventListener(MyEventTypes::UI_CLICK, this, &CVListBase::onClick);
        m_contain->addChild(row);
        m_aupstate.push_back(row);
        m_maxheight += toInt(pitch);
    }
    setPosy(offsetAfterRebuild());

    // A pooled row remembers whether it was selected.
    markSelection();
}

void CVListBase::layout() {
    // The band is in page coordinates: an offset of -300 and a height of 502 show 300 to 802.
    const QRectF band(0, -m_posy, m_metrics.width, m_listViewHeight);
    for (int i = 0; i < rowCount(); ++i) {
        PickerRow& row = *m_aupstate[i];
        const bool inBand = row.inRange(band);
        if (inBand) {
            row.create();
            if (i == m_nindex)
                row.setBselect(true);
            row.setPosition(0, std::trunc(row.pageRC().y() + m_posy));
        } else {
            row.clean();
        }
        row.setVisible(inBand);
    }
}

void CVListBase::markSelection() {
    for (int i = 0; i < rowCount(); ++i)
        m_aupstate[i]->setBselect(i == m_nindex);
}

void CVListBase::onClick(platform::Event& event) {
    const auto row = std::find_if(m_aupstate.begin(), m_aupstate.end(),
                                  [&](const RowPtr& candidate) { return candidate.get() == event.target(); });
    // A click that comes during a drag is not a choice.
    if (_Move || row == m_aupstate.end())
        return;
    m_nindex = static_cast<int>(row - m_aupstate.begin());
    markSelection();
    const int column = event.data().toInt();
    // Row 2, column 3 of a four-column list is entry 2 × 4 + 3 = 11.
    dispatchEventWith(MyEventTypes::SELECTED_CHANGED, true, m_nindex * m_metrics.columns + column);
}

void CVListBase::onTouch(platform::TouchEvent& event) {
    const platform::Touch* touch = event.getTouch(this);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        _benginY = _oldY = touch->global.y();
        m_pretime = Clock::now();
    } else if (touch->phase == TouchPhase::Moved) {
        followFinger(touch->global.y());
    } else if (touch->phase == TouchPhase::Ended) {
        if (std::exchange(_Move, false))
            fling();
        CLock::instance().clearLock(false);
    }
}

// The list claims the lock's horizontal flag, which keeps the screen around it from scrolling.
void CVListBase::followFinger(double fingerY) {
    CLock& lock = CLock::instance();
    const double delta = fingerY - _oldY;
    // _oldY stays at the press point until the drag starts, so slow steps add up to the threshold.
    if (!_Move && std::abs(delta) > DragThreshold && lock.checkLock()) {
        lock.setLock(true);
        _Move = true;
        stopFling();
    }
    if (!_Move || !lock.checkHLock())
        return;
    _oldY = fingerY;
    // A still finger keeps the last direction for the fling.
    if (delta != 0)
        m_direction = delta > 0;
    setPosy(m_posy + delta);
}

void CVListBase::fling() {
    const qint64 interval = Clock::now() - m_pretime;
    const double speed = interval > 0 ? std::abs(m_posy - _benginY) / interval : 0;
    // The reach is at most one band height: a speed of 5 gives 5 × 0.08 = 0.4, or about 201 of
    // 502.
    const double distance = std::min(speed * FlingReach, 1.0) * m_listViewHeight;
    const double target = m_posy + (m_direction ? distance : -distance);
    const bool toTop = m_maxheight < m_listViewHeight || target > 0;

    stopFling();
    tween = MyTween::run(this, FlingSeconds, {{"posy", target}}, "easeOut");
    // The fling may run past either end, and the chained second tween then brings the list back.
    // Content shorter than the band returns to the top whatever the direction.
    if (toTop || target < lowestOffset()) {
        tween->nextTween = std::make_shared<MyTween>(this, SnapSeconds, "easeOut");
        tween->nextTween->animate("posy", toTop ? m_metrics.marginTop : lowestOffset());
    }
}

void CVListBase::stopFling() {
    MyTween::CLEAN(std::exchange(tween, nullptr));
}

} // namespace heartwords
