#pragma once

// A row of a paid course, with a badge over each locked episode.

#include "coursepages/cells/EpisodeRow.h"

namespace coursepages {

class PaidRow : public EpisodeRow {
public:
    // Bubbles, without data, when a badge is tapped.
    static constexpr const char* Lock = "lock";

    void draw() override;

protected:
    explicit PaidRow(Cells cells);

    void onCreate() override;
    void onClean() override;

private:
    std::array<std::shared_ptr<toolkit::MyImageEx>, 2> m_badges;
};

class CBuyVideoKuang : public PaidRow {
public:
    CBuyVideoKuang() : PaidRow(cellsOf<CVOItemKuang>()) {}
};

class CBuySoundKuang : public PaidRow {
public:
    CBuySoundKuang() : PaidRow(cellsOf<CSOItemKuang>()) {}
};

using CMBuyVideoKuang = toolkit::ItemPool<CBuyVideoKuang>;
using CMBuySoundKuang = toolkit::ItemPool<CBuySoundKuang>;

} // namespace coursepages
