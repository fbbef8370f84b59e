/*
 * Gives a button either a picture or the publish caption, and turns its trigger into an event
 * raised on its parent. The constructor only stores the event and place; the button gets its
 * position and hit area when one of the show methods is called.
 */
#include "web/bars/BarButton.h"

#include "model/constants/CFMacro.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

namespace {

constexpr int TouchMargin = 20;

} // namespace

// Only the pointer to the event name is kept, so the name must outlive the button, as a string
// literal does.
BarButton::BarButton(const char* event, const QRect& place) : m_event(event), m_place(place) {
    addEventListener(Triggered, this, &BarButton::onTriggered);
}

void BarButton::showPicture(const QString& textureName) {
    setUpState(shell::CQApp::texture(textureName));
    takePlace();
}

void BarButton::showPublishCaption(quint32 color) {
    setUpState(nullptr);
    setText("+发布");
    auto format = model::CFMacro::TEXTFORMAT_30();
    format.color = color;
    setTextFormat(format);
    takePlace();
}

void BarButton::takePlace() {
    setHitAreaExtra(TouchMargin);
    toolkit::CPosUtil::setPos(this, m_place.x(), m_place.y(), m_place.width(), m_place.height());
}

void BarButton::onTriggered() {
    if (parent())
        parent()->bubble(m_event);
}

} // namespace web
