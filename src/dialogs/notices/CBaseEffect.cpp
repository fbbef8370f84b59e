/*
 * Ties an overlay's content to the stage: arrival calls the subclass's onStage to build it, and
 * departure stops its tweens and removes it.
 */
#include "dialogs/notices/CBaseEffect.h"

#include "platform/clock/AnimationClock.h"

namespace dialogs {

using namespace platform;

CBaseEffect::CBaseEffect() {
    // The method is virtual, so the subclass's version runs.
    addEventListener(Event::AddedToStage, this, &CBaseEffect::onStage);
    addEventListener(Event::RemovedFromStage, this, &CBaseEffect::onRemoveStage);
}

void CBaseEffect::onRemoveStage() {
    if (const auto content = std::exchange(asset, nullptr)) {
        AnimationClock::shared().removeTweens(content.get());
        removeChild(content, true);
    }
}

} // namespace dialogs
