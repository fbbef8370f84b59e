#pragma once

// Rows of tiles, any of which may be without an item. `Tile` is a view whose setdata() takes an `Item`.

#include "toolkit/placement/CPosUtil.h"
#include "toolkit/views/UScreen.h"

#include <algorithm>
#include <array>

namespace coursehome {

// One tile at each of the positions, which are in base units.
template <class Tile, class Item, int... Positions>
class TileColumns : public toolkit::UScreen {
public:
    using ItemPtr = std::shared_ptr<Item>;
    using Items = std::array<ItemPtr, sizeof...(Positions)>;

    static constexpr int Columns = sizeof...(Positions);

    // What row `row` of a list shows.
    static Items itemsOfRow(const std::vector<ItemPtr>& list, int row) {
        Items items;
        for (int i = 0; i < Columns && row * Columns + i < std::ssize(list); ++i)
            items[i] = list[row * Columns + i];
        return items;
    }

    static int rowsFor(int itemCount) { return (itemCount + Columns - 1) / Columns; }

    const Items& items() const { return m_items; }

    // Nothing changes on screen until the next create() or update().
    void setItems(Items items) {
        m_items = std::move(items);
        for (int i = 0; i < Columns; ++i) {
            if (m_items[i])
                m_tiles[i]->setdata(m_items[i]);
        }
    }

    int getElement() const override {
        return Columns - static_cast<int>(std::count(m_items.begin(), m_items.end(), nullptr));
    }

    // Shows the present items in a row that is built.
    virtual void update() {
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
        auto tile = m_tiles.begin();
        for (const int x : {Positions...})
            toolkit::CPosUtil::setPos(*tile++, x, 0);
    }

protected:
    TileColumns() {
        for (auto& tile : m_tiles)
            tile = add<Tile>();
    }

    void onCreate() override {
        for (int i = 0; i < Columns; ++i) {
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

    std::array<std::shared_ptr<Tile>, sizeof...(Positions)> m_tiles;
    Items m_items;
};

// Two tiles of tracks or episodes.
template <class Tile, class Item>
class TileRow : public TileColumns<Tile, Item, 24, 329> {
public:
    // From one row to the next, in base units.
    static constexpr int Pitch = 246;

    void setdata(std::shared_ptr<Item> first, std::shared_ptr<Item> second) {
        this->setItems({std::move(first), std::move(second)});
    }
};

} // namespace coursehome
