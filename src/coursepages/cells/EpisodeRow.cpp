/*
 * Holds two cells for its whole life and passes items, creation, cleaning and updates on to them.
 * Items are set first and shown by the next create; changeSelect then decides which cell carries
 * the play mark.
 */
#include "coursepages/cells/EpisodeRow.h"

#include "model/items/CCBaseData.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

EpisodeRow::EpisodeRow(Cells cells) : m_cells(std::move(cells)) {
    for (const auto& cell : m_cells)
        addChild(cell);
}

void EpisodeRow::setdata(model::ItemPtr first, model::ItemPtr second) {
    m_cells[TYPE_FIRST]->setdata(std::move(first));
    m_cells[TYPE_SECOND]->setdata(std::move(second));
}

EpisodeCell* EpisodeRow::getItemKuang(int slot) const {
    // Any other slot, such as -1 or 2, would index outside the array.
    return slot == TYPE_FIRST || slot == TYPE_SECOND ? m_cells[slot].get() : nullptr;
}

void EpisodeRow::changeSelect(const QString& id) {
    for (const auto& cell : m_cells) {
        const auto& item = cell->data();
        // Runs for both cells, so the mark leaves the old episode in the same pass; an empty cell
        // never matches.
        cell->play->setVisible(item && item->id == id && !item->isLocked());
    }
}

int EpisodeRow::getElement() const {
    return (m_cells[TYPE_FIRST]->data() ? 1 : 0) + (m_cells[TYPE_SECOND]->data() ? 1 : 0);
}

void EpisodeRow::onCreate() {
    for (const auto& cell : m_cells) {
        // Only a cell's own create() shows it again, so an empty second slot stays hidden even if
        // the row was full before.
        cell->setVisible(false);
        if (cell->data())
            cell->create();
    }
    draw();
}

void EpisodeRow::onClean() {
    for (const auto& cell : m_cells)
        cell->clean();
}

void EpisodeRow::dataupdate() {
    for (const auto& cell : m_cells)
        cell->dataupdate();
}

void EpisodeRow::disposed() {
    clean();
    UScreen::disposed();
}

void EpisodeRow::draw() {
    toolkit::CPosUtil::setPos(m_cells[TYPE_FIRST], 24, 0);
    toolkit::CPosUtil::setPos(m_cells[TYPE_SECOND], 329, 0);
}

} // namespace coursepages
