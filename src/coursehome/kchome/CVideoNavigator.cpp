/*
 * Runs a carousel over the home model's videos. Ticks, swipes and the row of dots all lead to
 * showPage(), which records the current page and direction, asks the navigator for the page and
 * updates the dots. The navigator then calls back into slide() for the movement, so the direction
 * must be set beforehand. play() and stop() attach and detach the tick listener that drives the
 * automatic advance, and update() rebuilds the pages and starts it again.
 */
#include "coursehome/kchome/CVideoNavigator.h"

#include "baselib/core/CTick.h"
#include "coursehome/common/Effects.h"
#include "coursehome/kchome/CVPage.h"
#include "model/home/CKCHomeData.h"
#include "platform/clock/Tween.h"
#include "platform/display/Touch.h"
#include "platform/kit/Navigator.h"
#include "platform/kit/PageIndicator.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CLock.h"

namespace coursehome {

using baselib::CTick;
using baselib::CTickEvent;
using platform::TouchPhase;
using toolkit::CLock;
using toolkit::CPosUtil;

namespace {

constexpr qint64 AdvanceTime = 5000;
constexpr double SlideSeconds = 0.4;
constexpr int IndicatorDelay = 1000;
constexpr double CornerRadius = 30;

// In stage pixels.
constexpr double SwipeDistance = 60;

} // namespace

void CVideoNavigator::onInitialize() {
    setMask(roundedClip({CVPage::Width, CVPage::Height}, CornerRadius));

    m_pages = add<platform::Navigator>();
    m_pages->setTransition([this](const auto& from, const auto& to, auto done) { slide(from, to, done); });
    m_pages->addEventListener(platform::TouchEvent::Type, this, &CVideoNavigator::onTouch);

    m_indicator = std::make_shared<platform::PageIndicator>();
    m_indicator->setStyleName("PageNavigator");
    addChild(m_indicator);
    m_indicator->addEventListener(platform::Event::Change, this,
                                  [this] { turnTo(m_indicator->selectedIndex()); });
    buildPages(0);
}

void CVideoNavigator::play() {
    m_time = 0;
    CTick::instance().addEventListener(CTickEvent::TICK, this, &CVideoNavigator::onTick);
}

void CVideoNavigator::stop() {
    CTick::instance().removeEventListener(CTickEvent::TICK, this, &CVideoNavigator::onTick);
}

void CVideoNavigator::update() {
    // Before initialization there is no navigator to fill, and onInitialize() will build the pages
    // itself. A later update moves on by one page: from page 1 of 4 it asks for page 2.
    if (binit)
        buildPages(m_Max > 0 ? _currentID + 1 : 0);
    play();
}

void CVideoNavigator::buildPages(int shownPage) {
    // The old pages are disposed of while the navigator can still find them by id.
    for (const QString& id : m_pages->screenIds())
        m_pages->getScreen(id)->dispose();
    m_pages->removeAllScreens();

    m_Max = 0;
    // Ids are the running numbers "0", "1" and so on, which lets showPage() find a page by its
    // index.
    for (const auto& entry : shell::CGlobalData::g_kchome->avderea)
        m_pages->addScreen(QString::number(m_Max++), std::make_shared<CVPage>(entry));
    m_indicator->setPageCount(m_Max);
    // The list may have shrunk or the last page may have been showing, and then the carousel
    // starts over at 0.
    showPage(shownPage < m_Max ? shownPage : 0, Direction::Forward);
    invalidate(FlagSkin);
}

void CVideoNavigator::showPage(int index, Direction direction) {
    _currentID = index;
    m_direction = direction;

    // Built at once, the first page asks for its picture before the tiles below it do.
    if (const auto page = std::dynamic_pointer_cast<CVPage>(m_pages->showScreen(QString::number(index))))
        page->create();
    // _currentID already equals this index, so a change event from the dots would end in turnTo()
    // without effect.
    m_indicator->setSelectedIndex(index);
}

// Unlike the advance, this does not wrap.
void CVideoNavigator::turnTo(int index) {
    if (index >= 0 && index < m_Max && index != _currentID)
        showPage(index, index > _currentID ? Direction::Forward : Direction::Back);
}

void CVideoNavigator::slide(const platform::DisplayObjectPtr& from, const platform::DisplayObjectPtr& to,
                            std::function<void()> done) const {
    // A quick second turn can find either page still moving, and an old tween would fight the new
    // one over x.
    platform::AnimationClock::shared().removeTweens(from.get());
    platform::AnimationClock::shared().removeTweens(to.get());

    // The number behind m_direction decides from which side the new page enters. Both pages travel
    // this same distance, so they stay edge to edge.
    const double distance = static_cast<int>(m_direction) * CVPage::Width * CPosUtil::mainscale;
    from->setX(0);
    to->setX(distance);
    platform::Tween::run(from.get(), SlideSeconds, {{"x", -distance}}, "easeOut");
    platform::Tween::run(to.get(), SlideSeconds, {{"x", 0}}, "easeOut")->onComplete = std::move(done);
}

void CVideoNavigator::draw() {
    CPosUtil::setPos(m_pages, 0, 0, CVPage::Width, CVPage::Height);
    m_indicator->setVisible(false);
    // The dots stay hidden for IndicatorDelay after each layout and are placed when they appear,
    // since their position depends on their width.
    m_indicatorDelay.start(IndicatorDelay, [this] { showIndicator(); });
}

void CVideoNavigator::showIndicator() {
    // A long row of dots moves left, to stay inside the picture.
    m_indicator->validate();
    // Dots 120 units wide give 592 - 16 - 120 = 456, which wins over 515; up to a width of 61 they
    // stay at 515.
    const double rightmost = CVPage::Width - 16 - m_indicator->width() / CPosUtil::mainscale;
    CPosUtil::setPos(m_indicator, std::min(515.0, rightmost), 252, CPosUtil::Keep, 25);
    m_indicator->setVisible(true);
}

void CVideoNavigator::onTick(CTickEvent& tick) {
    m_time += tick.interval;
    if (m_time <= AdvanceTime)
        return;
    m_time = 0;
    // The remainder wraps the advance, so with 3 pages index 2 is followed by 0. The check also
    // keeps an empty carousel from dividing by zero.
    if (m_Max > 0)
        showPage((_currentID + 1) % m_Max, Direction::Forward);
}

void CVideoNavigator::onTouch(platform::TouchEvent& event) {
    const auto* touch = event.getTouch(m_pages.get());
    if (!touch)
        return;

    if (touch->phase == TouchPhase::Began) {
        m_swipeStart = touch->global.x();
        // A touch restarts the wait, so the page does not advance right after the finger lands.
        m_time = 0;
    } else if (touch->phase == TouchPhase::Moved && m_swipeStart) {
        followSwipe(touch->global.x() - *m_swipeStart);
    } else if (touch->phase == TouchPhase::Ended) {
        m_swipeStart.reset();
        CLock::instance().clearLock(false);
    }
}

void CVideoNavigator::followSwipe(double distance) {
    if (std::abs(distance) <= SwipeDistance)
        return;
    CLock& lock = CLock::instance();
    // Claims the scroll lock once the finger has moved more than 60 pixels sideways. If the
    // horizontal lock does not hold after that, the movement is not treated as a page turn.
    if (lock.checkLock())
        lock.setLock(true);
    if (!lock.checkHLock())
        return;

    // With the start forgotten, further movement of this touch is ignored, so one touch turns at
    // most one page.
    m_swipeStart.reset();
    // Moving right goes back: a distance of 80 on page 2 shows page 1. On page 0 it asks for -1,
    // which turnTo() ignores.
    turnTo(distance > 0 ? _currentID - 1 : _currentID + 1);
}

} // namespace coursehome
