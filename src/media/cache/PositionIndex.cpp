/*
 * An open-addressing hash table: the tag picks a cell, and a collision moves on to the next free
 * one, wrapping at the end. At least half the cells stay free, which is what ends the probing
 * loops.
 */
#include "media/cache/PositionIndex.h"

#include <QHashFunctions>

namespace media {

std::size_t PositionIndex::hashOf(QStringView text) {
    // Seeded, so that addresses from outside cannot be chosen to collide.
    return qHash(text, QHashSeed::globalSeed());
}

void PositionIndex::insert(std::size_t hash, std::size_t position) {
    // Before place(), which needs a free cell and, in an empty table, would have no valid mask.
    reserve(m_used + 1);
    place({fold(hash), quint32(position + 1)});
    ++m_used;
}

void PositionIndex::reserve(std::size_t count) {
    if (count * 2 <= m_cells.size())
        return;
    // For 9 positions, 18 exceeds 16, so the capacity becomes 32.
    std::size_t capacity = 16;
    while (capacity < count * 2)
        capacity *= 2;
    if (capacity > m_cells.size())
        grow(capacity);
}

void PositionIndex::clear() {
    m_cells.clear();
    m_used = 0;
}

void PositionIndex::place(Cell cell) {
    std::size_t free = cell.tag & mask();
    while (m_cells[free].position)
        free = (free + 1) & mask();
    m_cells[free] = cell;
}

void PositionIndex::grow(std::size_t capacity) {
    const std::vector<Cell> cells = std::exchange(m_cells, std::vector<Cell>(capacity));
    for (const Cell& cell : cells) {
        if (cell.position)
            place(cell);
    }
}

} // namespace media
