#pragma once

// Two episodes side by side. The cells' events bubble through the row to the page.

#include "coursepages/cells/EpisodeCell.h"
#include "toolkit/views/ItemPool.h"

#include <array>

namespace coursepages {

class EpisodeRow : public toolkit::UScreen {
public:
    static constexpr int TYPE_FIRST = 0;
    static constexpr int TYPE_SECOND = 1;

    // The last row of an odd number of episodes has no second one.
    void setdata(model::ItemPtr first, model::ItemPtr second);
    // Null for anything but the two slots.
    EpisodeCell* getItemKuang(int slot) const;
    // Moves the play mark to that episode, or takes it away. A locked episode never has it.
    void changeSelect(const QString& id);

    int getElement() const override;
    void dataupdate() override;
    void disposed() override;
    void draw() override;

protected:
    using Cells = std::array<std::shared_ptr<EpisodeCell>, 2>;

    template <class Cell>
    static Cells cellsOf() {
        return {std::make_shared<Cell>(), std::make_shared<Cell>()};
    }

    explicit EpisodeRow(Cells cells);

    void onCreate() override;
    void onClean() override;

private:
    Cells m_cells;
};

class CVideooneKuang : public EpisodeRow {
public:
    CVideooneKuang() : EpisodeRow(cellsOf<CVOItemKuang>()) {}
};

class CSoundoneKuang : public EpisodeRow {
public:
    CSoundoneKuang() : EpisodeRow(cellsOf<CSOItemKuang>()) {}
};

using CMVideooneKuang = toolkit::ItemPool<CVideooneKuang>;
using CMSoundoneKuang = toolkit::ItemPool<CSoundoneKuang>;

} // namespace coursepages
