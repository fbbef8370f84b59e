/*
 * Turns two pairs of layout images into on/off switches and pins the logout band to the bottom of
 * the visible area. The switches start from the app's flags and pass changes to the inherited
 * setters; they are disposed of when the screen leaves and built again on the next arrival.
 */
#include "personal/settings/SSSettings_big.h"

#include "dialogs/editing/CImageBtn.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace personal {

using shell::CQApp;
using toolkit::CPosUtil;

LAYOUT_MEMBERS(SSSettings_big, SettingsScreen, _imgbg, _imggreyone, _imgredone, _imggreytwo, _imgredtwo,
               _imgbottom, _btnexit)

void SSSettings_big::addedToStageHandler() {
    SettingsScreen::addedToStageHandler();
    addTopStrip(*_mainLayer, 0xFF5876);
    addSwitch(_imggreyone, _imgredone, CQApp::bnetworkflag, [this](bool on) { setDataReminder(on); });
    addSwitch(_imggreytwo, _imgredtwo, CQApp::bskipflag, [this](bool on) { setSkipIntro(on); });
    onTrigger(_btnexit, [this] { offerLogout(); });
    pinBottomBand();
}

void SSSettings_big::removedFromStageHandler() {
    for (const auto& control : std::exchange(m_switches, {}))
        control->dispose();
    SettingsScreen::removedFromStageHandler();
}

void SSSettings_big::addSwitch(const ImagePtr& off, const ImagePtr& on, bool state,
                               std::function<void(bool)> onSwitched) {
    const auto control = std::make_shared<dialogs::CImageBtn>(off, on);
    // The starting state goes in before the listener is added, so it does not count as a change by
    // the user.
    control->setSelect(state);
    control->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this,
                              [source = control.get(), onSwitched] { onSwitched(source->select()); });
    m_switches.push_back(control);
}

// With a visible height of 1000, a scale of 1 and a layout at y = -20, the band starts at 903 and
// is 117 high, given that getHeight() is no more than 1000. The button then sits at 937.
void SSSettings_big::pinBottomBand() {
    const double top = std::trunc(CPosUtil::visibleHeight() - 97 * CPosUtil::scalex);
    // The layout is raised a little, which the band must make up for to reach the lower edge.
    const double bottom = std::max(CPosUtil::getHeight(), CPosUtil::visibleHeight()) - m_layout->y();
    _imgbottom->setY(top);
    _imgbottom->setHeight(bottom - top);
    _btnexit->setY(top + 34);
}

} // namespace personal
