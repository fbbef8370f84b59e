#pragma once

// The featured article of a day in the news feed (JX is "jingxuan", selected), with a large picture.

#include "coursehome/news/ArticleView.h"

namespace coursehome {

class CJXFrame : public ArticleView {
public:
    // In base units.
    static constexpr int getheight() { return 440; }

    CJXFrame();

    // The article may be null. It shows at the next create().
    void setdata(model::PreviewPtr article) { m_article = std::move(article); }

    void draw() override;

protected:
    void onCreate() override;
    void onClean() override;
};

} // namespace coursehome
