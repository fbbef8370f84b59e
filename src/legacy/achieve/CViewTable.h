#pragma once

// Two recommended items side by side.

#include "legacy/elements/RecommendTile.h"

namespace legacy {

class CViewTable : public platform::Container {
public:
    // For the next create().
    void setdata(model::ItemPtr first, model::ItemPtr second);

    void create();
    void clean();
    int getheight() const { return 279; }

private:
    std::shared_ptr<RecommendTile> takeTile(bool video);

    std::vector<model::ItemPtr> m_items;
    std::vector<std::shared_ptr<CVideoElement>> m_videos;
    std::vector<std::shared_ptr<CSoundElement>> m_sounds;
};

} // namespace legacy
