#pragma once

// A compact row for one article, with its category under the title, and the pool of such rows.

#include "coursehome/news/ArticleView.h"
#include "platform/clock/Timer.h"
#include "toolkit/views/ItemPool.h"

namespace media {
class CLDIcon;
}
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursehome {

class CSLMKuang : public ArticleView {
public:
    // In base units.
    static constexpr int Height = 200;

    CSLMKuang();

    // Releases the row and shows the article's texts; the pictures come with create().
    void setdata(model::PreviewPtr article);
    QString getid() const;

    // Shows everything but the pictures and the category.
    void initcreate();

    void draw() override;

    // The texture of the frame over the picture.
    QString maskstr;

    // Whether the row is out of its pool.
    bool bused = false;

protected:
    QString statisticsType() const override;
    void onCreate() override;
    void onClean() override;

private:
    int titleHeight() const;
    void showLowerLine();

    const std::shared_ptr<toolkit::MyImageEx> m_frame;
    const std::shared_ptr<toolkit::MyImageEx> m_topMarker;
    const platform::ContainerPtr m_lowerLine;
    const std::shared_ptr<media::CLDIcon> m_categoryIcon;
    const std::shared_ptr<toolkit::MyLabelEx> m_categoryName;
    const std::shared_ptr<toolkit::MyImageEx> m_newBadge;
    platform::Timer m_lowerLineDelay{this};
};

class CMSLMKuang : public toolkit::ItemPool<CSLMKuang, CMSLMKuang> {
public:
    ItemPtr getKuang() override;
    void freekuang(ItemPtr row) override;
};

} // namespace coursehome
