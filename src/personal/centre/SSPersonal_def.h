#pragma once

// The guest's personal centre in the 640-wide design, where a guest may also share and give feedback.

#include "personal/centre/GuestCentre.h"

namespace personal {

class SSPersonal_def : public GuestCentre {
public:
    const platform::PropertyTable& properties() const override;

private:
    void addedToStageHandler() override;

    ButtonPtr _btnwx, _btnshare, _btnfeedback;
    ImagePtr _quad;
};

} // namespace personal
