#pragma once

// The achievement screen's list of what was watched and heard lately, two items to a row. Its videos play
// when they are tapped; a sound's cell sees to that itself.

#include "platform/display/Container.h"

namespace personal {

class CVandSKuang;

class CViewTable_big : public platform::Container {
public:
    CViewTable_big();

    // Fills the list from the achievement model, unless it is filled.
    void create();
    void clean();
    void draw();

    // The nominal height, and that of the rows, in base units.
    static int getheight() { return 279; }
    int rowsHeight() const;

private:
    void playVideo(platform::Event& event);

    std::vector<std::shared_ptr<CVandSKuang>> m_rows;
};

} // namespace personal
