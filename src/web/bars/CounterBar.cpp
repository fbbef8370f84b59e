/*
 * Holds the counts and buttons of two similar bars, which differ in what the toggle stands for.
 * That choice, made once in the constructor, picks the icons, the state, the event and which
 * number goes where. Buttons take taps only after setdata() has given them a count.
 */
#include "web/bars/CounterBar.h"

#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bars/CEPNButton.h"

namespace web {

using shell::CQApp;
using toolkit::CPosUtil;
using toolkit::MyEventTypes::SELECTED_CHANGED;

CounterBar::CounterBar(Toggled toggled, double height, double top) : SlidingBar(height), m_toggled(toggled) {
    addGround();
    CPosUtil::setPos(add<toolkit::MyImageEx>(CQApp::texture("qzyus")), 66, top, 36, 36);
    m_plainCount = add<toolkit::MyLabelEx>(71, 30, QString(), CEPNButton::countFormat());
    CPosUtil::setPos(m_plainCount, 122, top + 5, 71, 30);

    m_toggle = toggled == Toggled::Like ? add<CEPNButton>("shejiaoicon04", "shejiaoicon04a", "赞")
                                        : add<CEPNButton>("dianzan01", "dianzan02", "收藏");
    CPosUtil::setPos(m_toggle, 280, top);
    m_toggle->addEventListener(SELECTED_CHANGED, this, &CounterBar::onToggle);

    // Both states use the same picture, so this button looks alike in either.
    m_comment = add<CEPNButton>("2icon03", "2icon03", "评论");
    CPosUtil::setPos(m_comment, 489, top);
    m_comment->addEventListener(SELECTED_CHANGED, this, [this] { dispatchEventWith(Comment); });
}

void CounterBar::create() {
    m_plainCount->setText({});
    m_toggle->create();
    m_comment->create();
}

void CounterBar::setstate(const QString& like, const QString& favourite) {
    const QString& state = m_toggled == Toggled::Like ? like : favourite;
    if (!state.isEmpty())
        m_toggle->setstate(state == "0");
}

void CounterBar::setdata(const QString& likes, const QString& comments, const QString& favourites) {
    // The toggle shows its own number and the plain label the other one: with 5 likes and 2
    // favourites, a Like bar has 5 on the toggle and 2 as plain text.
    m_toggle->setValue(m_toggled == Toggled::Like ? likes : favourites);
    m_plainCount->setText(m_toggled == Toggled::Like ? favourites : likes);
    m_comment->setValue(comments);
}

void CounterBar::onToggle() {
    // With an empty id the tap ends here, before the count or the state changes.
    if (CQApp::id.isEmpty())
        return;
    m_toggle->setExstate();
    dispatchEventWith(toggleEvent());
}

} // namespace web
