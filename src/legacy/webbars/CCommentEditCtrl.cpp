/*
 * Lays a text input over a frame picture, beside a button, and leads both ways of finishing into
 * send(). The button passes the typed text and then empties the field, while a miss in hitTest()
 * passes an empty string and leaves the field as it is.
 */
#include "legacy/webbars/CCommentEditCtrl.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/kit/TextInput.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

using model::CMacro;

namespace {

constexpr int LongestComment = 250;

} // namespace

CCommentEditCtrl::CCommentEditCtrl() {
    showFrame(add<toolkit::MyImageEx>(), "2kuang02", {22, 15, 510, 50});
    m_input = add<platform::TextInput>();
    m_input->setMaxChars(LongestComment);
    m_input->setTextFormat(CMacro::TEXTFORMAT_30_11());
    m_input->setPromptFormat(CMacro::TEXTFORMAT_30_11());
    m_input->setPrompt(DefaultPrompt);
    m_input->setPadding({14, 0, 14, 0});
    toolkit::CPosUtil::setPos(m_input, 22, 11, 510, 60);

    const auto button = add<toolkit::MyButtonEx>(nullptr, "发表");
    showPicture(button, "2kuang03", {544, 20, 78, 40});
    button->setScale9Grid(CMacro::DEFAULT_SCALE93_BAR);
    button->setTextFormat(model::CFMacro::TEXTFORMAT_24_10());
    button->setHitAreaExtra(20);
    button->addEventListener(toolkit::MyButtonEx::Triggered, this, [this] {
        // The text is read before the field is emptied; in the other order each comment would go
        // out empty.
        send(m_input->text());
        m_input->setText({});
    });
}

void CCommentEditCtrl::setprompt(const QString& prompt) {
    m_input->setPrompt(prompt);
}

void CCommentEditCtrl::doHide() {
    // Focus is given up first, so that a hidden field does not go on taking input.
    m_input->clearFocus();
    SlidingBar::doHide();
}

platform::DisplayObject* CCommentEditCtrl::hitTest(const QPointF& point) {
    DisplayObject* hit = SlidingBar::hitTest(point);
    // A miss while the bar shows counts as a touch elsewhere, so each such hit test raises the
    // event; a hidden bar stays silent.
    if (!hit && visible())
        send({});
    return hit;
}

void CCommentEditCtrl::send(const QString& content) {
    dispatchEventWith("sendMessage", false, QVariantMap{{"content", content}});
}

} // namespace legacy
