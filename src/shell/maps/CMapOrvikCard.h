#pragma once

// The rows of the screens that redeem a stored-value card.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapOrvikCard : public CMapBase {
public:
    void doMap() override;
};

} // namespace shell
