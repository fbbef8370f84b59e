#pragma once

// A row of square pictures from the picture cache. A tile without an address stays white with its placeholder
// and can still be tapped.

#include "heartwords/rows/PickerRow.h"

#include <span>

namespace media {
class CLDImage;
}

namespace heartwords {

class TileRow : public PickerRow {
public:
    void setEntries(std::span<const QString> urls);

protected:
    // In base units.
    struct Grid {
        int columns;
        int rowHeight;
        int side;
        int pitch;
    };

    explicit TileRow(const Grid& grid);

private:
    struct Tile {
        std::shared_ptr<media::CLDImage> holder;
        QString url;
    };

    void onCreate() override;
    void onClean() override;

    std::vector<Tile> m_tiles;
};

struct CFTileItem : TileRow {
    static constexpr int Columns = 4;

    CFTileItem() : TileRow({.columns = Columns, .rowHeight = 113, .side = 110, .pitch = 120}) {}
};

// Larger tiles, which no list uses at present.
struct CTileItem : TileRow {
    static constexpr int Columns = 3;

    CTileItem() : TileRow({.columns = Columns, .rowHeight = 140, .side = 140, .pitch = 167}) {}
};

} // namespace heartwords
