#pragma once

// A row of two recommended audio tracks, and the pool of such rows.

#include "coursehome/tiles/CSDItemKuang.h"
#include "coursehome/tiles/TileRow.h"
#include "model/items/CSoundData.h"
#include "toolkit/views/ItemPool.h"

namespace coursehome {

using CSDKuang = TileRow<CSDItemKuang, model::CSoundData>;
using CMSDKuang = toolkit::ItemPool<CSDKuang>;

} // namespace coursehome
