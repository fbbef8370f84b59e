#pragma once

// The pages of a download picker with their row of dots. A sideways swipe turns one page.

#include "coursepages/pickers/CTransitionCtrl.h"
#include "coursepages/pickers/PickerPage.h"

#include <optional>

namespace platform {
class PageIndicator;
class TouchEvent;
} // namespace platform

namespace coursepages {

class EpisodePager : public platform::Container {
protected:
    explicit EpisodePager(double slideSeconds);

    // A course without episodes has one empty page.
    template <class Page>
    std::vector<std::shared_ptr<Page>> makePages(const Course& course) {
        const auto shared = std::make_shared<const Course>(course);
        std::vector<std::shared_ptr<Page>> pages;
        do {
            pages.push_back(std::make_shared<Page>(static_cast<int>(pages.size()), shared));
            addPage(pages.back());
        } while (pages.size() * Page::Capacity < course.episodes.size());
        return pages;
    }

private:
    void addPage(const std::shared_ptr<PickerPage>& page);
    void showIndicator();
    void showChosenPage();
    void onTouch(platform::TouchEvent& event);
    void followSwipe(double distance);

    std::shared_ptr<platform::Navigator> m_navigator;
    std::unique_ptr<CTransitionCtrl> m_transition;
    std::shared_ptr<platform::PageIndicator> m_indicator;
    // Where the touch began, until it has turned a page.
    std::optional<double> m_swipeOrigin;
};

class CListNavigator : public EpisodePager {
public:
    explicit CListNavigator(const Course& course);

    // The ids of the ticked episodes, in the course's order.
    QStringList getselect() const;

private:
    std::vector<std::shared_ptr<CListPage>> m_pages;
};

class CTileNavigator : public EpisodePager {
public:
    explicit CTileNavigator(const Course& course);
};

} // namespace coursepages
