#pragma once

// A row of two tiles, either of which may be without an item. `Tile` is an ItemTile that shows an `Item`.

#include "toolkit/placement/CPosUtil.h"
#include "toolkit/views/UScreen.h"

#include <array>

namespace coursehome {

template <class Tile, class Item>
class TileRow : public toolkit::UScreen {
public:
    using ItemPtr = std::shared_ptr<Item>;

    // From one row to the next, in base units.
    static constexpr int Pitch = 246;

    // Nothing changes on screen until the next create() or update().
    void setdata(ItemPtr first, ItemPtr second) {
        m_items = {std::move(first), std::move(second)};
        for (size_t i = 0; i < m_tiles.size(); ++i) {
            if (m_items[i])
                m_tiles[i]->setdata(m_items[i]);
        }
    }

    int getElement() const override { return (m_items[0] ? 1 : 0) + (m_items[1] ? 1 : 0); }

    // Builds a built row anew.
    void update() {
        if (!m_bcreate)
            return;
        clean();
        create();
    }

    void dataupdate() override {
        for (const auto& tile : m_tiles)
            tile->dataupdate();
    }

    void draw() override {
        toolkit::CPosUtil::setPos(m_tiles[0], 24, 0);
        toolkit::CPosUtil::setPos(m_tiles[1], 329, 0);
    }

protected:
    void onCreate() override {
        for (size_t i = 0; i < m_tiles.size(); ++i) {
            if (m_items[i])
                m_tiles[i]->create();
            m_tiles[i]->setVisible(m_items[i] != nullptr);
        }
        draw();
    }

    void onClean() override {
        for (const auto& tile : m_tiles)
            tile->clean();
    }

    const std::array<std::shared_ptr<Tile>, 2> m_tiles{add<Tile>(), add<Tile>()};
    std::array<ItemPtr, 2> m_items;
};

} // namespace coursehome
