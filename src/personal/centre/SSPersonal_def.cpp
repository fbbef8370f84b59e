/*
 * Extends the guest centre's stage handler: it stretches the quad and gives six buttons a larger
 * touch area and an action.
 */
#include "personal/centre/SSPersonal_def.h"

#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using shell::CQGlobal;

LAYOUT_MEMBERS(SSPersonal_def, GuestCentre, _btnwx, _btnshare, _btnfeedback, _quad)

void SSPersonal_def::addedToStageHandler() {
    // The base runs first, since the lines below use the quad and the buttons without a null
    // check.
    GuestCentre::addedToStageHandler();
    _quad->setSize(CQGlobal::UI_WIDTH, _quad->height() + CQGlobal::FULLSCREENOFFSET);

    const auto row = [this](const ButtonPtr& button, Action action) {
        button->hitAreaExtraReset(537, 10, 10, 10);
        onTrigger(button, std::move(action));
    };
    // These three buttons are inherited, and each of them raises the login event.
    for (const auto& button : {_btnorder, _btnfavorite, _btndownload})
        row(button, raising("login"));
    row(_btnwx, [this] { offerOfficialAccount(); });
    row(_btnshare, [this] { offerSharing(); });
    row(_btnfeedback, raising("feedback"));
}

} // namespace personal
