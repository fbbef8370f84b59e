/*
 * Fills in the baby editor's birthday and sex rows. Each row pairs an arrow with a value label,
 * and both start the same action. The action opens a picker whose callback updates the choice, and
 * showChoices then writes both labels again. The callbacks are guarded by the screen, so one that
 * arrives after it has gone does nothing.
 */
#include "personal/profile/SSPersonBabyEdit_big.h"

#include "dialogs/sheets/CSelectSexDlg.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(SSPersonBabyEdit_big, BabyEditScreen, _btnbirthday, _btnsex, _txfinish, _txbirthday, _txsex)

void SSPersonBabyEdit_big::initialize() {
    BabyEditScreen::initialize();
    // One line of text, and room around it for a finger.
    constexpr double Room = 18;
    // The line is 23 high; 18 more above and below make the field 59 high, starting 18 above the
    // line.
    const QRectF line(124, 425 + shell::CQGlobal::statictxoffset, 400, 23);
    place(m_name, line.adjusted(0, -Room, 0, Room));
}

void SSPersonBabyEdit_big::addedToStageHandler() {
    BabyEditScreen::addedToStageHandler();
    setStatusBar(StatusBar::Dark);
    showChoices();
    _txbirthday->setHitAreaExtraBottom(20);
    wireChoice(_btnbirthday, _txbirthday, [this] { chooseBirthday(); });
    wireChoice(_btnsex, _txsex, [this] { chooseSex(); });
    onTap(_txfinish, [this] { save(); });
}

void SSPersonBabyEdit_big::removedFromStageHandler() {
    // Undoes the dark bar set on arrival, so the next screen does not inherit it.
    setStatusBar(StatusBar::Light);
    BabyEditScreen::removedFromStageHandler();
}

void SSPersonBabyEdit_big::wireChoice(const ButtonPtr& arrow, const LabelPtr& value, const Action& action) {
    arrow->hitAreaExtraReset(800, 20, 20, 20);
    onTrigger(arrow, action);
    onPress(value, action);
}

void SSPersonBabyEdit_big::chooseBirthday() {
    shell::CExchageInfo::instance().dataPickfunc(platform::guard(this, [this] {
        takePickedDate();
        showChoices();
    }));
}

void SSPersonBabyEdit_big::chooseSex() {
    dialogs::CSelectSexDlg::showDLG(*_panelLayer, m_boy,
                                    platform::guard(this, [this](const QVariant& result) {
                                        // A result of another type, not a bool, leaves the earlier
                                        // choice in place; the labels are refreshed either way.
                                        if (result.typeId() == QMetaType::Bool)
                                            m_boy = result.toBool();
                                        showChoices();
                                    }));
}

void SSPersonBabyEdit_big::showChoices() {
    _txbirthday->setText(birthdayText());
    _txsex->setText(m_boy ? "男" : "女");
}

} // namespace personal
