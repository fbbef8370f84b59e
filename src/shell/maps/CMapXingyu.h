#pragma once

// The rows of the heart-words card screens.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapXingyu : public CMapBase {
public:
    void doMap() override;
};

} // namespace shell
