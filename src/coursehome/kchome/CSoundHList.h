#pragma once

// The home's subject strip: a row of albums and courses that is dragged sideways.

#include "toolkit/lists/CHListBase.h"

namespace coursehome {

class CSoundItem;

class CSoundHList : public toolkit::lists::CHListBase {
public:
    // In base units.
    static constexpr int Height = 200;

    CSoundHList();

    // Follows the home model: in place, unless `invalid` is set or the number of subjects has changed.
    void updateNV(bool invalid = false);

    void draw() override { layout(); }

protected:
    void onCreate() override;
    void onClean() override;

private:
    void releaseTiles();

    std::vector<std::shared_ptr<CSoundItem>> m_tiles;
};

} // namespace coursehome
