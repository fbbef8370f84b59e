/*
 * Keeps one picture element on the texture that matches a latched flag, and lets touches raise
 * that flag but not lower it.
 */
#include "media/player/CApButton.h"

#include "platform/display/Touch.h"
#include "toolkit/controls/MyImageEx.h"

namespace media {

namespace {

constexpr double TouchMargin = 24;

} // namespace

CApButton::CApButton(platform::TexturePtr up, platform::TexturePtr down)
    : m_up(std::move(up)), m_down(std::move(down)), m_picture(add<toolkit::MyImageEx>(m_up)) {
    m_picture->setHitAreaExtra(TouchMargin);
    addEventListener(platform::TouchEvent::Type, this, &CApButton::onTouch);
}

void CApButton::setState(bool selected) {
    m_state = selected;
    m_picture->setTexture(selected ? m_down : m_up);
}

void CApButton::onTouch(platform::TouchEvent& event) {
    // The latch falls at the end of the touch, after the listeners to "triggered" have run, so an
    // owner can clear a whole group there, as CApMenudlg does.
    if (m_state)
        return;
    if (event.getTouch(this, platform::TouchPhase::Began))
        bubble("triggered");
    else if (event.getTouch(this, platform::TouchPhase::Ended))
        setState(true);
}

} // namespace media
