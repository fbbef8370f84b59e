#pragma once

// The frame of the web page screen: the title bar, the five bottom bars, the tab bar and the refresh button.
// It installs the strategy of each routed page.

#include "web/frame/PageFrame.h"

namespace toolkit {
class MyButtonEx;
}

namespace web {

class CTopBar;

class CManagerPage : public PageFrame {
public:
    static constexpr const char* TopBar = "topbar";
    static constexpr const char* ArticleBar = "barwithcomment";
    static constexpr const char* EditorBar = "barwitheditcomment";
    static constexpr const char* DeleteBar = "barwithdelcomment";
    static constexpr const char* BuyBar = "buybar";
    static constexpr const char* PostBar = "barEwithcomment";

    CManagerPage();

    void setbarindex(int index);

    // The look while an address loads: nothing but the grey back arrow and the load line.
    void doreset(const QString& url);

    // Installs the strategy of the controller's page type.
    void relayout();

    void showrefresh();
    void hiderefresh();

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void createRefreshButton();
    void onRefresh();

    std::shared_ptr<CTopBar> m_topBar;
    std::shared_ptr<toolkit::MyButtonEx> m_refresh;
};

} // namespace web
