#pragma once

// The older list of the community's articles: a strip of categories over the rows of the chosen one. It shows
// thirty rows, and ten more at each pull past the end. It is left by "back", and by a row's "webview" {url}.

#include "legacy/common/Parts.h"
#include "model/base/Forward.h"
#include "toolkit/screens/CMControl7.h"

namespace coursehome {
class CParentingTab;
class CSLMKuang;
} // namespace coursehome

namespace legacy {

class SSYEHT : public toolkit::CMControl7 {
public:
    SSYEHT();

    // Redraws the counters of the rows that show this article.
    void updatevalue(const model::PreviewPtr& article);

    // Marks a category in the strip, and names it in the statistics.
    void setindex(int n);

    void draw() override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void layoutScrollBars() override { placeScrollBar(91, 6); }
    void onVertScrollChanged() override;

private:
    void refresh();
    void restartList();
    void rebuild();
    void releaseRows();
    void pinStrip();

    ImagePtr m_titlePicture;
    ButtonPtr m_back;
    const std::shared_ptr<coursehome::CParentingTab> m_categories;
    std::vector<std::shared_ptr<coursehome::CSLMKuang>> m_rows;
    int m_shownCount;

    // The content has been within its range since the last page was added.
    bool m_pagingArmed = false;
};

} // namespace legacy
