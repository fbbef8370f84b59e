/*
 * Puts a sliding switch at each of two marker images, starting from the app's flags, and hands
 * each flip to the inherited setters. The switches are made on arrival and removed on leaving, so
 * a screen shown again does not gather doubles.
 */
#include "personal/settings/SSSettings.h"

#include "personal/settings/CExchangeCtrl.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using shell::CQApp;

LAYOUT_MEMBERS(SSSettings, SettingsScreen, _imgptbk1, _imgptbk2, _txexit)

void SSSettings::addedToStageHandler() {
    SettingsScreen::addedToStageHandler();
    addSwitch(_imgptbk1, CQApp::bnetworkflag, [this](bool on) { setDataReminder(on); });
    addSwitch(_imgptbk2, CQApp::bskipflag, [this](bool on) { setSkipIntro(on); });
    _txexit->hitAreaExtraReset(20, 20, RowReach, 20);
    onTap(_txexit, [this] { offerLogout(); });
}

void SSSettings::removedFromStageHandler() {
    for (const auto& control : std::exchange(m_switches, {}))
        control->removeFromParent(true);
    SettingsScreen::removedFromStageHandler();
}

void SSSettings::addSwitch(const ImagePtr& marker, bool state, std::function<void(bool)> onSwitched) {
    const auto control = _mainLayer->add<CExchangeCtrl>(*marker);
    // Setting the state raises no event, so opening the screen does not run the setters.
    control->setBselect(state);
    // The listener keeps a plain pointer, since a shared one would make the control own itself.
    control->addEventListener(CExchangeCtrl::Exchange, this,
                              [source = control.get(), onSwitched] { onSwitched(source->bselect()); });
    m_switches.push_back(control);
}

} // namespace personal
