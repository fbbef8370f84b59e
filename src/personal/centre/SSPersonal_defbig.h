#pragma once

// The guest's personal centre. Only the three service rows work without signing in.

#include "personal/centre/GuestCentre.h"

namespace personal {

class SSPersonal_defbig : public GuestCentre {
    void addedToStageHandler() override;
};

} // namespace personal
