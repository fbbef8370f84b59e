/*
 * After the base handler, has the service rows wired and makes a press on the share or feedback
 * row raise "login".
 */
#include "personal/centre/SSPersonal_defbig.h"

#include "toolkit/controls/MyLabelEx.h"

namespace personal {

void SSPersonal_defbig::addedToStageHandler() {
    GuestCentre::addedToStageHandler();
    wireServiceRows(723, 20);
    for (const auto& row : {_txshare, _txfeedback}) {
        wireTextRow(row, 810);
        onPress(row, raising("login"));
    }
}

} // namespace personal
