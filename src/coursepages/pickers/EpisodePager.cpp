/*
 * Holds the pages of a download picker in a navigator and turns them by swipe or by the row of
 * dots. The selected index of the dots is the one record of the current page: a swipe only changes
 * that index, and the change event then shows the page. The list and tile pagers differ in their
 * page type and slide time, and the list pager also keeps its pages to collect the ticks.
 */
#include "coursepages/pickers/EpisodePager.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/kit/Navigator.h"
#include "platform/kit/PageIndicator.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CLock.h"

#include <cmath>

namespace coursepages {

using platform::TouchPhase;
using toolkit::CLock;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double Width = 640;
constexpr double Height = 315;
constexpr double IndicatorTop = 325;
constexpr double IndicatorHeight = 25;

constexpr int IndicatorDelay = 1000;
// In stage pixels.
constexpr double SwipeDistance = 30;
constexpr double ListSlideSeconds = 0.4;
constexpr double TileSlideSeconds = 0.2;

} // namespace

EpisodePager::EpisodePager(double slideSeconds) {
    // It catches the swipes that begin between the items.
    CPosUtil::setPos(add<platform::Quad>(1, 1), 0, 0, Width, Height);
    m_navigator = add<platform::Navigator>();
    CPosUtil::setPos(m_navigator, 0, 0, Width, Height);
    m_transition = std::make_unique<CTransitionCtrl>(*m_navigator);
    m_transition->duration = slideSeconds;

    m_indicator = add<platform::PageIndicator>();
    m_indicator->setVisible(false);
    m_indicator->addEventListener(platform::Event::Change, this, &EpisodePager::showChosenPage);
    baselib::CTweenUtil::callLater(this, &EpisodePager::showIndicator, IndicatorDelay);
    addEventListener(platform::TouchEvent::Type, this, &EpisodePager::onTouch);
}

// A page's id is its number as text and must equal its place among the dots, because
// showChosenPage looks it up by the selected index: the third dot shows "2".
void EpisodePager::addPage(const std::shared_ptr<PickerPage>& page) {
    m_navigator->addScreen(page->id(), page);
    m_indicator->setPageCount(static_cast<int>(m_navigator->screenIds().size()));
    showChosenPage();
}

// The dots are validated first so that their width is current when they are centred under the
// pages.
void EpisodePager::showIndicator() {
    m_indicator->validate();
    CPosUtil::setPos(m_indicator, 0, IndicatorTop, CPosUtil::Keep, IndicatorHeight);
    m_indicator->setX((m_navigator->width() - m_indicator->width()) / 2);
    m_indicator->setVisible(true);
}

void EpisodePager::showChosenPage() {
    m_navigator->showScreen(QString::number(m_indicator->selectedIndex()));
}

// The origin is set at the start of a touch and dropped at its end. Moves without an origin are
// ignored, so one touch turns at most one page.
void EpisodePager::onTouch(platform::TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_swipeOrigin = touch->global.x();
    } else if (touch->phase == TouchPhase::Ended) {
        m_swipeOrigin.reset();
        CLock::instance().clearLock(false);
    } else if (touch->phase == TouchPhase::Moved && m_swipeOrigin) {
        followSwipe(touch->global.x() - *m_swipeOrigin);
    }
}

// A touch that began at x 300 and has moved to 265 gives -35, which passes the limit of 30 and
// selects the next page. A move to the right selects the one before.
void EpisodePager::followSwipe(double distance) {
    if (std::abs(distance) <= SwipeDistance)
        return;
    auto& lock = CLock::instance();
    if (lock.checkLock())
        lock.setLock(true);
    // If the lock refuses, the origin is kept, and a later move of the same touch tries again.
    if (!lock.checkHLock())
        return;
    m_swipeOrigin.reset();
    m_indicator->setSelectedIndex(m_indicator->selectedIndex() + (distance > 0 ? -1 : 1));
}

// The base is constructed before m_pages, so the navigator and dots exist when makePages adds to
// them. Twelve episodes at five a page give three pages.
CListNavigator::CListNavigator(const Course& course)
    : EpisodePager(ListSlideSeconds), m_pages(makePages<CListPage>(course)) {}

QStringList CListNavigator::getselect() const {
    QStringList ids;
    for (const auto& page : m_pages)
        ids << page->getSelect();
    return ids;
}

// The pages are owned by the navigator alone, as no ticks are read from them later.
CTileNavigator::CTileNavigator(const Course& course) : EpisodePager(TileSlideSeconds) {
    makePages<CTilePage>(course);
}

} // namespace coursepages
