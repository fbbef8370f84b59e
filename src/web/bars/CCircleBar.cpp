/*
 * Lays out the topic page's bar in base units and passes a choice in the topic strip on as one
 * bubbling event. create() gives the pictures, the caption and the strip their content, and
 * clean() cleans all but the strip. The strip's selection also decides whether the publish button
 * shows.
 */
#include "web/bars/CCircleBar.h"

#include "baselib/values/Numbers.h"
#include "coursehome/topbars/CParentingTab.h"
#include "model/constants/CFMacro.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bars/BarButton.h"

namespace web {

namespace events = toolkit::MyEventTypes;
using toolkit::CPosUtil;

namespace {

constexpr int Height = 167;

} // namespace

CCircleBar::CCircleBar()
    : m_titleBackground(add<toolkit::MyImageEx>()), title(add<toolkit::MyLabelEx>()),
      m_btnback(add<BarButton>("back1", QRect(42, 44, 19, 32))),
      m_btnpublish(add<BarButton>(events::UI_CLICK, QRect(542, 40, 83, 40))),
      m_topics(add<coursehome::CParentingTab>()) {
    m_topics->addEventListener(events::SELECTED_CHANGED, this, &CCircleBar::onTopic);
}

int CCircleBar::viewheight() const {
    return baselib::toInt(Height * CPosUtil::scalex);
}

void CCircleBar::create() {
    m_titleBackground->setTexture(shell::CQApp::texture("titlebk"));
    CPosUtil::setPos(m_titleBackground, 213, 39, 226, 43);
    CPosUtil::setPos(title, 206, 41, 230, 37);
    m_btnback->showPicture("backgrey");
    m_btnpublish->showPublishCaption(0x565656);

    // clean() leaves the strip alone, so it is cleaned here before it is built again.
    m_topics->clean();
    m_topics->create();
    CPosUtil::setPos(m_topics, 0, 101);
    m_topics->draw();
}

void CCircleBar::clean() {
    m_titleBackground->clean();
    title->clean();
    m_btnback->clean();
    m_btnpublish->clean();
}

// Brings the title back while hiding, since doshow() only sets the bar's own visibility and a
// former hideTitle() would last into the next showing.
void CCircleBar::dohide() {
    setVisible(false);
    showTitle();
}

void CCircleBar::setTitle(const QString& text) {
    title->setText(text);
    title->setFormat(model::CFMacro::TEXTFROMAT_30_5());
}

void CCircleBar::setTitleVisible(bool visible) {
    title->setVisible(visible);
    m_titleBackground->setVisible(visible);
}

void CCircleBar::setrighticon(int kind) {
    m_btnpublish->setVisible(kind == 0);
}

void CCircleBar::onTopic(platform::Event& event) {
    // The topic's index serves as the icon's kind: topic 0 shows the publish button, topic 1 hides
    // it.
    setrighticon(event.data().toInt());
    dispatchEventWith(events::SELECTED_CHANGED, true, event.data());
}

} // namespace web
