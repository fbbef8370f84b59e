/*
 * Keeps a choice between two sides in step with the images handed to it. Each picture's touch
 * handler shrinks it while pressed and, on a release that was not cancelled, stores the side,
 * switches the selected markers and notifies the parent. The listeners refer to this object until
 * dispose() removes them and drops the images.
 */
#include "signin/profile/CSexSelect.h"

#include "platform/display/Container.h"
#include "platform/display/Touch.h"
#include "toolkit/controls/MyImageEx.h"

namespace signin {

using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double PressedScale = 0.9;

// The marker lies to the left of its picture.
constexpr double MarkerMargin = 100;
constexpr double Margin = 10;

} // namespace

CSexSelect::CSexSelect(ImagePtr boy, ImagePtr girl, ImagePtr boySelected, ImagePtr girlSelected,
                       ImagePtr boyUnselected, ImagePtr girlUnselected)
    : m_boy{std::move(boy), std::move(boySelected), std::move(boyUnselected)},
      m_girl{std::move(girl), std::move(girlSelected), std::move(girlUnselected)} {
    prepare(m_boy, false);
    prepare(m_girl, true);
    // Also brings both selected markers in line with the default, which the field's initial value
    // alone would not do.
    setBselect(false);
}

void CSexSelect::prepare(const Side& side, bool girl) {
    side.picture->setTouchable(true);
    side.picture->hitAreaExtraReset(MarkerMargin, Margin, Margin, Margin);
    side.picture->addEventListener(TouchEvent::Type, this,
                                   [this, girl](TouchEvent& event) { onTouch(event, girl); });
    side.selected->setTouchable(false);
    side.unselected->setTouchable(false);
    // The unselected marker stays visible throughout; only the selected one is switched.
    side.unselected->setVisible(true);
}

void CSexSelect::setBselect(bool girl) {
    // After dispose() the pictures are null, and a call changes nothing.
    if (!enable || !m_boy.picture)
        return;
    m_bselect = girl;
    m_boy.selected->setVisible(!girl);
    m_girl.selected->setVisible(girl);
}

void CSexSelect::onTouch(TouchEvent& event, bool girl) {
    // The copied pointer keeps the picture alive even if a "select" listener calls dispose().
    const ImagePtr picture = (girl ? m_girl : m_boy).picture;
    if (event.getTouch(picture.get(), TouchPhase::Began))
        picture->setScale(PressedScale);
    const auto* ended = event.getTouch(picture.get(), TouchPhase::Ended);
    if (!ended)
        return;
    // Restored before the check for cancelling, or a cancelled touch would leave the picture at
    // 0.9.
    picture->setScale(1);
    if (ended->cancelled)
        return;
    setBselect(girl);
    if (picture->parent())
        picture->parent()->dispatchEventWith("select");
}

void CSexSelect::dispose() {
    for (Side* side : {&m_boy, &m_girl}) {
        if (side->picture)
            side->picture->removeEventListenersOf(this);
        *side = {};
    }
}

} // namespace signin
