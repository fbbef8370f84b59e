/*
 * Animates each page switch of a navigator and keeps a trail of the pages left behind, from which
 * it tells a step forwards from a return. The navigator's done callback is called when the
 * incoming page has arrived, or at once if the transition is skipped.
 */
#include "coursepages/pickers/CTransitionCtrl.h"

#include "coursepages/pickers/ILPID.h"
#include "platform/clock/Tween.h"
#include "platform/kit/Navigator.h"

#include <typeinfo>

namespace coursepages {

using platform::DisplayObject;
using platform::DisplayObjectPtr;

namespace {

// Pages of one class would share a key, so a numbered page adds its id after a tilde.
QString keyOf(const DisplayObject& page) {
    const QString className = typeid(page).name();
    const auto* numbered = dynamic_cast<const ILPID*>(&page);
    return numbered ? className + '~' + numbered->id() : className;
}

} // namespace

CTransitionCtrl::CTransitionCtrl(platform::Navigator& navigator) : m_navigator(navigator) {
    navigator.setTransition(platform::guard(this, &CTransitionCtrl::onTransition));
}

void CTransitionCtrl::onTransition(const DisplayObjectPtr& from, const DisplayObjectPtr& to,
                                   std::function<void()> done) {
    // A switch may come while the last one still slides. Both pages, neither of which may be null,
    // drop their tweens and start from 0.
    for (const auto& page : {from, to}) {
        platform::AnimationClock::shared().removeTweens(page.get());
        page->setX(0);
    }
    // The flag is cleared as it is read, so it serves one switch. That switch is not entered in
    // the trail.
    if (std::exchange(skipNextTransition, false)) {
        done();
        return;
    }
    const auto slide = [this](DisplayObject& page, double x) {
        const auto tween = platform::Tween::run(&page, duration, {{"x", x}}, ease);
        tween->setDelay(delay);
        return tween;
    };
    const double distance = recordStep(*from, *to) ? m_navigator.width() : -m_navigator.width();
    to->setX(distance);
    slide(*from, -distance);
    slide(*to, 0)->onComplete = std::move(done);
}

// True for a step forwards.
bool CTransitionCtrl::recordStep(const DisplayObject& from, const DisplayObject& to) {
    // With A and B in the trail and C showing, a return to B finds position 1 and cuts the trail
    // to A alone. A return to A empties it.
    const auto position = m_visited.indexOf(keyOf(to));
    if (position < 0)
        m_visited << keyOf(from);
    else
        m_visited.resize(position);
    return position < 0;
}

} // namespace coursepages
