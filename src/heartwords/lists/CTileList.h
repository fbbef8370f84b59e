#pragma once

// The background pictures or the stickers of the chosen tag, by address, four to a row.

#include "heartwords/lists/PooledList.h"
#include "heartwords/rows/TileRow.h"

namespace heartwords {

class CTileList : public PooledList<CFTileItem, QString> {
public:
    CTileList() : PooledList(ContentListWidth, Gap, MarginTop) {}

private:
    static constexpr int Gap = 34;
    static constexpr int MarginTop = 35;

    int offsetAfterRebuild() const override { return 0; }
};

} // namespace heartwords
