#pragma once

// The tile of an episode on a course page. The current episode's carries a play mark, on which one tap counts
// as a double tap. A cell never plays by itself.

#include "coursepages/cells/ItemTile.h"

namespace coursepages {

class EpisodeCell : public ItemTile {
public:
    void draw() override;

    // The row decides whether it shows.
    const std::shared_ptr<toolkit::MyImageEx> play;

protected:
    explicit EpisodeCell(const char* cacheKind);

    void onCreate() override;
    void onClean() override;

private:
    void onMarkTouch(platform::TouchEvent& event);
};

class CVOItemKuang : public EpisodeCell {
public:
    CVOItemKuang() : EpisodeCell("tdvideo") {}
};

class CSOItemKuang : public EpisodeCell {
public:
    CSOItemKuang() : EpisodeCell("tdsound") {}
};

} // namespace coursepages
