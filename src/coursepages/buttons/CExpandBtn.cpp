/*
 * Shows an icon and a word for the expanded or collapsed state and flips them some time after a
 * tap. The tap itself is reported at once, so the owner can start its work while the old look
 * stays. A counter of outside writes decides whether a delayed flip still applies.
 */
#include "coursepages/buttons/CExpandBtn.h"

#include "model/constants/CFMacro.h"
#include "platform/clock/Clock.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

namespace {

constexpr double TouchMargin = 20;
constexpr qint64 ToggleDelay = 200;

} // namespace

CExpandBtn::CExpandBtn(QString upPicture, QString downPicture)
    : m_upPicture(std::move(upPicture)), m_downPicture(std::move(downPicture)),
      m_icon(add<toolkit::MyImageEx>(nullptr)),
      m_label(add<toolkit::MyLabelEx>(52, 32, "", model::CFMacro::TEXTFORMAT_21_2())) {
    m_label->setColor(0xAAAAAA);
    m_label->setHorizontalAlign(platform::Align::Start);
    setSelect(false);
}

void CExpandBtn::setSelect(bool select) {
    ++m_writes;
    show(select);
}

// Leaves the counter alone, so a delayed toggle doesn't cancel another: two quick taps flip the
// look twice and end where they began.
void CExpandBtn::show(bool select) {
    m_select = select;
    m_icon->setTexture(shell::CQApp::texture(select ? m_downPicture : m_upPicture));
    m_icon->setHitAreaExtra(TouchMargin);
    m_label->setText(select ? "收起" : "展开");
    m_label->setHitAreaExtra(TouchMargin);
    // Added here because clean() removes it, and create() comes back through this method.
    addEventListener(platform::TouchEvent::Type, this, &CExpandBtn::onTouch);
    draw();
}

void CExpandBtn::clean() {
    m_icon->clean();
    m_label->clean();
    removeEventListener(platform::TouchEvent::Type, this, &CExpandBtn::onTouch);
}

void CExpandBtn::draw() {
    toolkit::CPosUtil::setPos(m_icon, 55, 12, 17, 11);
    toolkit::CPosUtil::setPos(m_label, 0, 0, 52, 32);
}

void CExpandBtn::onTouch(platform::TouchEvent& event) {
    if (!toolkit::isTap(event, this))
        return;
    // The count is captured before the event goes out. If a listener calls setSelect, m_writes
    // goes from 1 to 2, say, and the toggle that holds 1 does nothing.
    platform::Clock::after(ToggleDelay, this, [this, writes = m_writes] {
        if (writes == m_writes)
            show(!m_select);
    });
    dispatchEventWith("saux_uiClick");
}

} // namespace coursepages
