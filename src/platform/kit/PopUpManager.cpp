/*
 * Puts pop-ups on the current stage, each with an invisible Backing right beneath it. The Backing
 * is also the record that something is a pop-up: isPopUp() searches the siblings for one that
 * points to the object, so no separate list has to be kept in step.
 */
#include "platform/kit/PopUpManager.h"

#include "platform/clock/Clock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/kit/Control.h"

#include <cmath>

namespace platform {
namespace {

// Lies under every pop-up and leaves with it. It takes touches only under a modal one.
class Backing : public Quad {
public:
    Backing(const Stage& stage, DisplayObject& popUp, bool modal)
        : Quad(stage.stageWidth(), stage.stageHeight()), m_popUp(&popUp) {
        setAlpha(0);
        setTouchable(modal);
        popUp.addEventListener(Event::RemovedFromStage, this, [this] { removeFromParent(true); });

        // A pop-up that is disposed first has no listeners left to tell of its removal.
        Clock::frames().addEventListener(Event::EnterFrame, this, [this] {
            // The reference is weak, so the backing does not keep its pop-up alive. Comparing
            // parents also catches a pop-up that was moved to another container.
            const auto owner = std::static_pointer_cast<DisplayObject>(m_popUp.lock());
            if (!owner || owner->parent() != parent())
                removeFromParent(true);
        });
    }

    bool backs(const DisplayObject* object) const { return m_popUp.is(object); }

private:
    WeakObject m_popUp;
};

} // namespace

void PopUpManager::addPopUp(const DisplayObjectPtr& popUp, bool modal, bool centered) {
    Stage& stage = Stage::current();
    // Taking the pop-up out first lets an earlier backing leave with it, so showing it again does
    // not stack two. The new backing is added before the pop-up in order to lie under it.
    popUp->removeFromParent();
    stage.add<Backing>(stage, *popUp, modal);
    stage.addChild(popUp);
    if (centered)
        centerPopUp(*popUp);
}

void PopUpManager::removePopUp(const DisplayObjectPtr& popUp, bool dispose) {
    if (popUp)
        popUp->removeFromParent(dispose);
}

bool PopUpManager::isPopUp(const DisplayObject* object) {
    if (!object || !object->parent())
        return false;
    for (const auto& sibling : object->parent()->children())
        if (const auto* backing = dynamic_cast<Backing*>(sibling.get()); backing && backing->backs(object))
            return true;
    return false;
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    // A control may have changes it has not laid out yet, and its size is needed now.
    if (auto* control = dynamic_cast<Control*>(&popUp))
        control->validate();
    const Stage& stage = Stage::current();
    // Rounding keeps the position on whole units: a width of 200 on a stage of 375 gives 87.5,
    // which becomes 88.
    popUp.setPosition(std::round((stage.stageWidth() - popUp.width()) / 2),
                      std::round((stage.stageHeight() - popUp.height()) / 2));
}

} // namespace platform
