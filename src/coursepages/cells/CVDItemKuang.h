#pragma once

// The tile of a video ("kuang" is a frame), on the course home, the course pages and the achievement lists.

#include "coursepages/cells/ItemTile.h"

namespace coursepages {

class CVDItemKuang : public ItemTile {
public:
    CVDItemKuang() : ItemTile("tdvideo") {}
};

} // namespace coursepages
