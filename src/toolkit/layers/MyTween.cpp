/*
 * Walks a chain of tweens through nextTween, either to take it apart or to ask whether it still
 * has work.
 */
#include "toolkit/layers/MyTween.h"

namespace toolkit {

void MyTween::CLEAN(Ptr root, const std::function<void(const Ptr&)>& remove) {
    while (root) {
        // Taken out before the reset, so the rest of the chain stays alive and reachable.
        Ptr next = std::move(root->nextTween);
        if (remove)
            remove(root);
        else
            platform::AnimationClock::shared().remove(root);
        root->reset(nullptr, 0);
        root->setTransitionFunction(nullptr);
        root = std::move(next);
    }
}

bool MyTween::IS_DONE(Ptr root) {
    for (const Tween* tween = root.get(); tween; tween = tween->nextTween.get()) {
        // A tween that CLEAN has blanked counts as done.
        if (tween->target() && tween->transitionFunction() && !tween->isComplete())
            return false;
    }
    return true;
}

} // namespace toolkit
