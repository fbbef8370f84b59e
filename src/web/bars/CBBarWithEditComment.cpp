/*
 * Combines a sliding bar with a native text field laid over a drawn box. doshow() detaches the
 * field, and attachField() puts it over the box after a delay. The prompt is ordinary text in the
 * field, told from a draft by comparison with m_prompt. Publishing and touching elsewhere both end
 * in send(), which raises the event but leaves hiding to others.
 */
#include "web/bars/CBBarWithEditComment.h"

#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

using platform::Event;
using platform::TouchEvent;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr quint32 PromptColor = 0xDBDCDC;
constexpr quint32 TextColor = 0x595757;

// The field cannot slide, so it waits for the bar.
constexpr int FieldDelay = 500;

// Between the box and the field, in stage pixels.
constexpr QMarginsF FieldMargins{22, 6, 22, 6};

} // namespace

CBBarWithEditComment::CBBarWithEditComment() : SlidingBar(CommentBarHeight) {
    addGround();

    const auto box = add<toolkit::MyImageEx>(CQApp::texture("2kuang02"));
    box->setScale9Grid(model::CMacro::DEFAULT_SCALE93_BAR);
    CPosUtil::setPos(box, 22, 13, 510, 50);
    m_box = box;

    const auto publish = add<toolkit::MyButtonEx>(CQApp::texture("2kuang03"), "发表");
    publish->setScale9Grid(model::CMacro::DEFAULT_SCALE93_BAR);
    publish->setTextFormat(model::CFMacro::TEXTFORMAT_24_10());
    publish->setHitAreaExtra(20);
    CPosUtil::setPos(publish, 544, 18, 78, 40);
    publish->addEventListener(toolkit::ButtonEx::Triggered, this, &CBBarWithEditComment::onPublish);

    m_field.setFormat({.size = 20 * CPosUtil::fontscale, .horizontalAlign = platform::Align::Start});
    m_field.addEventListener(Event::FocusIn, this, &CBBarWithEditComment::onFocusIn);
    m_field.addEventListener(Event::FocusOut, this, &CBBarWithEditComment::onFocusOut);
}

void CBBarWithEditComment::doshow() {
    SlidingBar::doshow();
    // The field may still be attached from an earlier show, at a place the bar is about to slide
    // through.
    m_field.setAttached(false);
    showPrompt();
    baselib::CTweenUtil::callLater(this, &CBBarWithEditComment::attachField, FieldDelay);
    platform::Stage::current().addEventListener(TouchEvent::Type, this, &CBBarWithEditComment::onStageTouch);
}

void CBBarWithEditComment::dohide() {
    SlidingBar::dohide();
    m_field.setAttached(false);
    stopWatchingTouches();
}

void CBBarWithEditComment::attachField() {
    // The bar may have been hidden again during the delay, and the field must then stay off the
    // page.
    if (!visible())
        return;
    // Ends a slide still running, so that the box does not move on after the field has been
    // measured against it.
    baselib::CTweenUtil::removeTween(this);
    m_field.setViewPort(m_box->boundsIn(nullptr).marginsRemoved(FieldMargins));
    m_field.setAttached(true);
}

void CBBarWithEditComment::showPrompt() {
    m_field.setText(m_prompt);
    m_field.setColor(PromptColor);
}

void CBBarWithEditComment::onFocusIn() {
    // A draft outlives a look at the page.
    if (m_field.text() == m_prompt)
        m_field.setText({});
    m_field.setColor(TextColor);
}

void CBBarWithEditComment::onFocusOut() {
    if (m_field.text().isEmpty())
        showPrompt();
}

void CBBarWithEditComment::onPublish() {
    const QString text = m_field.text();
    // A prompt left in place is sent as empty text, so it counts as a cancel and not as a comment.
    // Placeholder is compared too, because m_prompt may hold another text.
    send(text == m_prompt || text == Placeholder ? QString() : text);
    m_field.setText({});
}

void CBBarWithEditComment::onStageTouch(TouchEvent& event) {
    // Only the start of a touch counts, so a finger that goes down on the bar and slides off it
    // cancels nothing.
    const auto* touch = event.getTouch(stage(), platform::TouchPhase::Began);
    if (touch && !touch->isTouching(this))
        send({});
}

void CBBarWithEditComment::send(const QString& content) {
    // Stopped before the event goes out, so a further touch elsewhere does not raise a second
    // Send.
    stopWatchingTouches();
    dispatchEventWith(Send, false, QVariantMap{{"content", content}});
}

void CBBarWithEditComment::stopWatchingTouches() {
    // The bar can be told to hide while it is on no stage.
    if (stage())
        stage()->removeEventListenersOf(this);
}

} // namespace web
