/*
 * Borrows a tile for each item from the pool of its kind and places the tiles in a row. create()
 * does nothing while tiles are present, so new items appear after setdata(), clean() and create().
 */
#include "legacy/achieve/CViewTable.h"

#include "model/items/CCBaseData.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

namespace {

constexpr double Left = 25;
constexpr double Pitch = 305;

} // namespace

void CViewTable::setdata(model::ItemPtr first, model::ItemPtr second) {
    m_items = {std::move(first), std::move(second)};
}

void CViewTable::create() {
    if (numChildren() > 0)
        return;
    for (const model::ItemPtr& item : m_items) {
        const auto tile = takeTile(item && item->isVideo());
        // The child count is read before the tile is added, which gives x 25 and then 330.
        toolkit::CPosUtil::setPos(tile, Left + Pitch * numChildren(), 1);
        addChild(tile);
        tile->setData(item);
        tile->create();
    }
}

// Noting the tile by kind lets clean() return it to the pool it came from. A null item gets a
// sound tile.
std::shared_ptr<RecommendTile> CViewTable::takeTile(bool video) {
    if (video)
        return m_videos.emplace_back(CMVideoKuang::instance().getKuang());
    return m_sounds.emplace_back(CMSoundKuang::instance().getKuang());
}

void CViewTable::clean() {
    CMVideoKuang::instance().recycle(m_videos);
    CMSoundKuang::instance().recycle(m_sounds);
}

} // namespace legacy
