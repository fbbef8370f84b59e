/*
 * Builds a row of picture holders from a grid and keeps an address beside each. Addresses set
 * before creation wait for onCreate(), which loads and fades in the pictures, while a live row
 * loads changed ones at once. onClean() releases them.
 */
#include "heartwords/rows/TileRow.h"

#include "heartwords/showcase/Pictures.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {
namespace {

constexpr int HolderSide = 245;

// How the stored file of each column's picture begins.
constexpr const char* StorageKinds[] = {"xinyuone", "xinyutwo", "xinyuthree", "xinyuthree"};

} // namespace

// A grid may have at most four columns, because onCreate() looks up a storage kind for each.
TileRow::TileRow(const Grid& grid) : PickerRow({ContentWidth, grid.rowHeight}) {
    for (int column = 0; column < grid.columns; ++column) {
        const auto holder = add<media::CLDImage>(HolderSide, HolderSide, 0xFFFFFF, true);
        toolkit::CPosUtil::setPos(holder, column * grid.pitch, 0, grid.side, grid.side);
        addTapTarget(*holder->getImage(), column);
        m_tiles.push_back({holder, {}});
    }
}

void TileRow::setEntries(std::span<const QString> urls) {
    for (size_t column = 0; column < m_tiles.size(); ++column) {
        Tile& tile = m_tiles[column];
        // Columns beyond the given addresses get an empty one, so an old address does not linger.
        tile.url = column < urls.size() ? urls[column] : QString();
        // An address that the holder already shows is not loaded again.
        if (bcreate() && !tile.url.isEmpty() && tile.url != tile.holder->url())
            loadPicture(*tile.holder, tile.url, "xinyu");
    }
}

void TileRow::onCreate() {
    for (size_t column = 0; column < m_tiles.size(); ++column) {
        loadPicture(*m_tiles[column].holder, m_tiles[column].url, StorageKinds[column]);
        fadeIn(*m_tiles[column].holder);
    }
}

void TileRow::onClean() {
    for (const Tile& tile : m_tiles)
        releasePicture(*tile.holder);
}

} // namespace heartwords
