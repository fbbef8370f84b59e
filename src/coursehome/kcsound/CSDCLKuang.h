#pragma once

// A row of three audio albums, and the pool of such rows.

#include "coursehome/kcsound/CSDCLItem.h"
#include "coursehome/tiles/TileRow.h"
#include "toolkit/views/ItemPool.h"

namespace coursehome {

class CSDCLKuang : public TileColumns<CSDCLItem, model::CGSoundData, 24, 225, 428> {
public:
    // From one row to the next, in base units.
    static constexpr int Pitch = 261;

    void setdata(ItemPtr first, ItemPtr second, ItemPtr third) {
        setItems({std::move(first), std::move(second), std::move(third)});
    }

    // The tiles keep the pictures that have not changed.
    void update() override {
        for (const auto& tile : m_tiles)
            tile->update();
    }
};

using CMSDCLKuang = toolkit::ItemPool<CSDCLKuang>;

} // namespace coursehome
