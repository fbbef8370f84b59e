#pragma once

// One day of the news feed: its date, its featured article and a row for each further one. And the pool of
// such views.

#include "model/base/Forward.h"
#include "toolkit/views/ItemPool.h"
#include "toolkit/views/UScreen.h"

namespace toolkit {
class MyLabelEx;
}

namespace coursehome {

class CJXFrame;
class CSLMKuang;

class CLMKuang : public toolkit::UScreen {
public:
    CLMKuang();

    // Takes a row for every article after the first; they show at the next create() or updatevalue().
    void setdata(model::PreviewGroupPtr group);
    QString getid() const;

    // The height, in base units.
    int h() const;

    // Gives the rows back to their pool.
    void freekuang();

    // Shows the articles' present counters in a view that is built.
    void updatevalue();

    void draw() override;

protected:
    void onCreate() override;
    void onClean() override;

private:
    void showRows();

    model::PreviewGroupPtr m_group;
    std::shared_ptr<toolkit::MyLabelEx> m_date;
    std::shared_ptr<CJXFrame> m_featured;
    std::vector<std::shared_ptr<CSLMKuang>> m_rows;
};

class CMLMKuang : public toolkit::ItemPool<CLMKuang, CMLMKuang> {
public:
    void freekuang(ItemPtr group) override;
};

} // namespace coursehome
