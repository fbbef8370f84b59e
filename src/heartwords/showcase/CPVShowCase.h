#pragma once

// The preview's canvas. Nothing on it moves, and the sticker lies where its element says.

#include "heartwords/showcase/CShowBase.h"

namespace heartwords {

class CPVShowCase : public CShowBase {
public:
    void init() override;

private:
    void placeSticker();
};

} // namespace heartwords
