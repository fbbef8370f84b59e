/*
 * Offers the reward label only while the user has no phone, and lets touches pass by the white
 * quad.
 */
#include "personal/profile/SSPersonalInfo.h"

#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(SSPersonalInfo, PersonalInfoScreen, _quadwhite)

void SSPersonalInfo::addedToStageHandler() {
    PersonalInfoScreen::addedToStageHandler();
    _quadwhite->setTouchable(false);
    _txreward->setVisible(!hasPhone());
    _txreward->setHitAreaExtraLeft(RowReach);
}

} // namespace personal
