#pragma once

// The tile of one audio track (SD is "sound", a "kuang" is a frame). A tap plays the track in the floating
// player.

#include "coursepages/cells/ItemTile.h"

namespace coursehome {

class CSDItemKuang : public coursepages::ItemTile {
public:
    CSDItemKuang() : ItemTile("tdsound") {}

protected:
    void onPlay() override;
};

} // namespace coursehome
