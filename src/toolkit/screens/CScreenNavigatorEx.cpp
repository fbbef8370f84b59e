/*
 * Notes where the user came from and then switches screens. Both records are taken from
 * activeScreenID(), so they are written before the base class changes it.
 */
#include "toolkit/screens/CScreenNavigatorEx.h"

#include "toolkit/screens/CMControl7.h"

namespace toolkit {

std::shared_ptr<platform::Control> CScreenNavigatorEx::showScreen(const QString& id, Transition transition,
                                                                  bool ignore) {
    // A copy, since callers pass the very records that change below.
    const QString targetId = id;
    if (!hasScreen(targetId))
        return activeScreen();

    if (!ignore) {
        const auto target = std::dynamic_pointer_cast<CMControl7>(getScreen(targetId));
        // A target whose filterbackid contains the active screen keeps its earlier back target.
        if (target && !target->filterbackid().contains(activeScreenID()))
            target->setBackid(activeScreenID());
        if (targetId != activeScreenID())
            m_preactiveid = activeScreenID();
    }
    setTransition(std::move(transition));
    return Navigator::showScreen(targetId);
}

} // namespace toolkit
