#pragma once

// Finds the positions of a list's entries by the hash of one of their texts, in a single flat array. A
// look-up touches one cache line before the entry itself, and filling it allocates nothing per entry: the
// picture table holds tens of thousands of entries and is filled at every start.

#include <QStringView>

#include <optional>
#include <vector>

namespace media {

class PositionIndex {
public:
    static std::size_t hashOf(QStringView text);

    // The first of the positions filed under the hash that `matches` accepts. Different texts may share a
    // hash, so the caller compares them; filing one text many times makes its searches long.
    template <class Matches>
    std::optional<std::size_t> find(std::size_t hash, Matches matches) const {
        if (m_cells.empty())
            return std::nullopt;
        const quint32 tag = fold(hash);
        for (std::size_t cell = tag & mask(); m_cells[cell].position; cell = (cell + 1) & mask()) {
            if (m_cells[cell].tag == tag && matches(std::size_t(m_cells[cell].position - 1)))
                return m_cells[cell].position - 1;
        }
        return std::nullopt;
    }

    void insert(std::size_t hash, std::size_t position);

    // Drops the positions that `renumbered` maps to nothing and moves the others, without hashing a text
    // again, so that a removal from a long list costs one pass over the cells.
    template <class Renumbered>
    void renumber(Renumbered renumbered) {
        std::vector<Cell> kept;
        kept.reserve(m_used);
        for (const Cell& cell : m_cells) {
            if (!cell.position)
                continue;
            if (const std::optional<std::size_t> position = renumbered(std::size_t(cell.position - 1)))
                kept.push_back({cell.tag, quint32(*position + 1)});
        }
        std::fill(m_cells.begin(), m_cells.end(), Cell{});
        for (const Cell& cell : kept)
            place(cell);
        m_used = kept.size();
    }

    // Room for this many positions in all, without growing.
    void reserve(std::size_t count);

    void clear();

private:
    struct Cell {
        quint32 tag = 0;

        // One more than the position; 0 for a free cell.
        quint32 position = 0;
    };

    static quint32 fold(std::size_t hash) { return quint32(hash) ^ quint32(quint64(hash) >> 32); }
    std::size_t mask() const { return m_cells.size() - 1; }
    void place(Cell cell);
    void grow(std::size_t capacity);

    // A power of two, at most half full, so that a search soon meets a free cell.
    std::vector<Cell> m_cells;
    std::size_t m_used = 0;
};

} // namespace media
