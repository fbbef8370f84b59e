/*
 * Shows up to two items side by side, each in a cell whose class fits the item: one class for
 * sounds, another for everything else. setdata() only hands the items to the cells, onCreate()
 * then builds the cells that hold one, and update() repeats that for a built row. Cells are kept
 * from one use to the next and replaced only when the kind changes.
 */
#include "personal/achieve/CVandSKuang.h"

#include "coursehome/tiles/CSDItemKuang.h"
#include "coursepages/cells/CVDItemKuang.h"
#include "model/items/CSoundData.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using coursehome::CSDItemKuang;
using toolkit::CPosUtil;

void CVandSKuang::setdata(model::ItemPtr first, model::ItemPtr second) {
    fill(m_cells[0], std::move(first));
    fill(m_cells[1], std::move(second));
}

void CVandSKuang::fill(CellPtr& cell, model::ItemPtr item) {
    const bool sound = dynamic_cast<const model::CSoundData*>(item.get()) != nullptr;
    // The cell is of the wrong kind when just one of the two tests holds. A null item counts as
    // not a sound, so it replaces a sound cell too.
    if (cell && sound != (dynamic_cast<const CSDItemKuang*>(cell.get()) != nullptr)) {
        cell->clean();
        std::exchange(cell, nullptr)->removeFromParent(true);
    }
    if (!cell)
        cell = sound ? CellPtr(add<CSDItemKuang>()) : add<coursepages::CVDItemKuang>();
    cell->setdata(std::move(item));
}

std::vector<CVandSKuang::CellPtr> CVandSKuang::filledCells() const {
    std::vector<CellPtr> cells(m_cells.begin(), m_cells.end());
    // A cell stays in its slot when it is given a null item, so the pointer alone does not tell
    // whether it is filled.
    std::erase_if(cells, [](const CellPtr& cell) { return !cell || !cell->data(); });
    return cells;
}

void CVandSKuang::onCreate() {
    // Hiding all the children first keeps a cell that has lost its item from showing the former
    // one.
    for (const auto& child : children())
        child->setVisible(false);
    for (const auto& cell : filledCells())
        cell->create();
    draw();
}

void CVandSKuang::onClean() {
    for (const auto& cell : m_cells) {
        if (cell)
            cell->clean();
    }
}

void CVandSKuang::update() {
    if (!m_bcreate)
        return;
    clean();
    create();
}

void CVandSKuang::draw() {
    CPosUtil::setPos(m_cells[0], 24, 0);
    CPosUtil::setPos(m_cells[1], 329, 0);
}

void CVandSKuang::dataupdate() {
    for (const auto& cell : filledCells())
        cell->dataupdate();
}

int CVandSKuang::getElement() const {
    return static_cast<int>(filledCells().size());
}

} // namespace personal
