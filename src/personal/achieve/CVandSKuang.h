#pragma once

// A row of two recently played items, each a video or a sound ("V and S"), and the pool of such rows.

#include "model/base/Forward.h"
#include "toolkit/views/ItemPool.h"
#include "toolkit/views/UScreen.h"

#include <array>

namespace coursepages {
class ItemTile;
}

namespace personal {

class CVandSKuang : public toolkit::UScreen {
public:
    // Either may be null. Nothing changes on screen until the next create() or update().
    void setdata(model::ItemPtr first, model::ItemPtr second);

    // Builds a built row anew.
    void update();

    void draw() override;
    void dataupdate() override;
    int getElement() const override;

private:
    using CellPtr = std::shared_ptr<coursepages::ItemTile>;

    void onCreate() override;
    void onClean() override;
    void fill(CellPtr& cell, model::ItemPtr item);

    // The cells that have an item.
    std::vector<CellPtr> filledCells() const;

    std::array<CellPtr, 2> m_cells;
};

using CMVandSKuang = toolkit::ItemPool<CVandSKuang>;

} // namespace personal
