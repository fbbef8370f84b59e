#pragma once

// The baby profile editor in the 640-wide design, with a picture each for boy and girl.

#include "personal/profile/BabyEditScreen.h"
#include "platform/clock/Timer.h"

namespace signin {
class CPBirthdayCtrl;
class CSexSelect;
} // namespace signin

namespace personal {

class SSPersonBabyEdit : public BabyEditScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;

    void chooseBirthday();
    void onBirthdayPicked();

    ButtonPtr _btn_enter;
    ImagePtr _boy, _girl, _boysel, _girlsel, _boyunsel, _girlunsel;
    LabelPtr m_birthdayLabel;
    std::shared_ptr<signin::CPBirthdayCtrl> m_birthdayControl;
    std::shared_ptr<signin::CSexSelect> m_sex;

    // Runs while the picker is on its way.
    platform::Timer m_opening{this};
};

} // namespace personal
