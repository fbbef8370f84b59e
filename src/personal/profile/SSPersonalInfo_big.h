#pragma once

// The personal information screen, which also shows the phone number and leads to the password change.

#include "personal/profile/PersonalInfoScreen.h"

namespace personal {

class SSPersonalInfo_big : public PersonalInfoScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void addedToStageHandler() override;

    ButtonPtr _btnpassword;
    LabelPtr _txpassword, _txphonenum;
};

} // namespace personal
