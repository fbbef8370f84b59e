#pragma once

// The community tabs with a publish button. A tap on another tab raises "saux_statusChanged" with its index
// and leaves the selection alone; the button raises "saux_uiClick".

#include "coursehome/topbars/CLiveTop.h"
#include "web/bars/ResidentTabBar.h"

namespace web {

class BarButton;

class CLiveWBar : public ResidentTabBar<coursehome::CLiveTop, 85> {
public:
    static constexpr const char* Name = "livewbar";
    enum Tab { Circle, HeartWords, Square };

    CLiveWBar() : ResidentTabBar(Circle) {}

private:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    void onClick(platform::Event& event) override;

    std::shared_ptr<BarButton> m_btnpublish;
};

} // namespace web
