#pragma once

// The personal information screen in the 640-wide design, whose phone row invites a user without a phone to
// bind one.

#include "personal/profile/PersonalInfoScreen.h"

namespace personal {

class SSPersonalInfo : public PersonalInfoScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void addedToStageHandler() override;

    ImagePtr _quadwhite;
};

} // namespace personal
