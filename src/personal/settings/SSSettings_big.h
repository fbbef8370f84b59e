#pragma once

// The settings screen, with picture switches and the logout button in a band at the bottom.

#include "personal/settings/SettingsScreen.h"

namespace dialogs {
class CImageBtn;
}

namespace personal {

class SSSettings_big : public SettingsScreen {
public:
    SSSettings_big() : SettingsScreen("清理") {}

    const platform::PropertyTable& properties() const override;

private:
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void addSwitch(const ImagePtr& off, const ImagePtr& on, bool state, std::function<void(bool)> onSwitched);
    void pinBottomBand();

    ImagePtr _imgbg, _imggreyone, _imgredone, _imggreytwo, _imgredtwo, _imgbottom;
    ButtonPtr _btnexit;
    std::vector<std::shared_ptr<dialogs::CImageBtn>> m_switches;
};

} // namespace personal
