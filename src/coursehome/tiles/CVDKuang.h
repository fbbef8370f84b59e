#pragma once

// A row of two recommended videos, and the pool of such rows. A tap on a tile plays its video at once.

#include "coursehome/tiles/TileRow.h"
#include "coursepages/cells/CVDItemKuang.h"
#include "model/items/CVideoData.h"
#include "toolkit/views/ItemPool.h"

namespace coursehome {

class CVDKuang : public TileRow<coursepages::CVDItemKuang, model::CVideoData> {
public:
    CVDKuang();

private:
    void onSelected(platform::Event& event);
};

using CMVDKuang = toolkit::ItemPool<CVDKuang>;

} // namespace coursehome
