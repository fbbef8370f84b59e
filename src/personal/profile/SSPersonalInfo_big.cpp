/*
 * Shows the phone number of a user who has one, and wires the password row to raise
 * "modifypassword".
 */
#include "personal/profile/SSPersonalInfo_big.h"

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(SSPersonalInfo_big, PersonalInfoScreen, _btnpassword, _txpassword, _txphonenum)

void SSPersonalInfo_big::addedToStageHandler() {
    PersonalInfoScreen::addedToStageHandler();
    // Without a phone the label is hidden, so the text set below does not matter then.
    _txphonenum->setVisible(hasPhone());
    _txphonenum->setText(shell::CGlobalData::g_userinfo->user_phone);
    _txreward->setHitAreaExtraRight(RowReach);
    _txpassword->setHitAreaExtraRight(RowReach);
    wireRow(_btnpassword, _txpassword, raising("modifypassword"));
}

} // namespace personal
