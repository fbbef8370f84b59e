#pragma once

// The three sections of the points page as tabs, with a cart button and, on the last tab, a menu button. They
// raise "saux_statusChanged" with {data: the section's number}, "saux_uiClick" and "saux_charts.showTooltip".

#include "coursehome/topbars/CLiveTop.h"
#include "web/bars/ResidentTabBar.h"

#include <array>

namespace web {

class BarButton;

class CScoreBar : public ResidentTabBar<coursehome::CLiveTop, 85> {
public:
    static constexpr const char* Name = "scorebar";
    static constexpr int SelectedGoodsTab = 2;

    // What the page calls the section of each tab, in its address and in its function "letway".
    struct Section {
        const char* name;
        int number;
    };
    static constexpr std::array<Section, 3> Sections{
        {{"needallpoint", 0}, {"treasure", 2}, {"cinfolist", 1}}};

    CScoreBar();

    void doshow() override;

    // The menu button shows on the last tab only.
    void menuvisible(bool show);

private:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    void onClick(platform::Event& event) override;
    QPointF tabPosition(int index) const override;

    const std::shared_ptr<BarButton> m_btncart;
    const std::shared_ptr<BarButton> m_btnmenu;
};

} // namespace web
