#pragma once

// The frame of a resident screen: the loading picture, four top bars of which at most one shows, the tab bar,
// and the strategy of the page's type.

#include "web/frame/PageFrame.h"

namespace web {

class CStaticWBCtrl;
class CWebLoading;
class SSStaticWeb;

class CStaticPage : public PageFrame {
public:
    // The tabs of the tab bar that have a resident page.
    enum Tab { CourseTab, CommunityTab, PointsTab };

    // It is built at once, because the screen lays it out before it has entered the stage.
    explicit CStaticPage(SSStaticWeb& screen);

    CStaticWBCtrl& getParent() const;

    // Replaces the strategy by that of the controller's type, and lays it out.
    void relayout();

    // Shows the bars of the controller's type and keeps the strategy.
    void defaultlayout();

    void showloading();
    void hideloading();

    void showTabBar(Tab tab);

    void draw() override;

private:
    void addedToStageHandler() override;
    std::shared_ptr<IOperate> makeOperate() const;

    SSStaticWeb& m_parent;
    std::shared_ptr<CWebLoading> m_loading;
};

} // namespace web
