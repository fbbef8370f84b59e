#pragma once

// The settings in the 640-wide design, with sliding switches and a row for the logout.

#include "personal/settings/SettingsScreen.h"

namespace personal {

class CExchangeCtrl;

class SSSettings : public SettingsScreen {
public:
    SSSettings() : SettingsScreen("确定") {}

    const platform::PropertyTable& properties() const override;

private:
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void addSwitch(const ImagePtr& marker, bool state, std::function<void(bool)> onSwitched);

    ImagePtr _imgptbk1, _imgptbk2;
    LabelPtr _txexit;
    std::vector<std::shared_ptr<CExchangeCtrl>> m_switches;
};

} // namespace personal
