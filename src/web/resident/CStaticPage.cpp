#include "web/resident/CStaticPage.h"

#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bars/CCircleBar.h"
#include "web/bars/CLiveWBar.h"
#include "web/bars/CScoreBar.h"
#include "web/bars/CourseTopBar.h"
#include "web/frame/CWebLoading.h"
#include "web/resident/SSStaticWeb.h"
#include "web/strategies/CBestPage.h"
#include "web/strategies/CBuyCoursePage.h"
#include "web/strategies/CCirclePage.h"
#include "web/strategies/CFamilyPage.h"
#include "web/strategies/CHomePage.h"
#include "web/strategies/CLivePage.h"
#include "web/strategies/CScorePage.h"
#include "web/strategies/CSignPage.h"

namespace web {

using shell::CQGlobal;
using toolkit::CPosUtil;
using Ctrl = CStaticWBCtrl;

namespace {

// In live units: the loading picture is centred in what this leaves of the height.
constexpr int LoadingLift = 91;

} // namespace

CStaticWBCtrl& CStaticPage::getParent() const {
    return m_parent.ctrl;
}

CStaticPage::CStaticPage(SSStaticWeb& screen) : m_parent(screen) {
    createBottomBar(CommunityTab);
    m_loading = _mainLayer->add<CWebLoading>();

    const int top = coursehome::TopTabBar::top();
    CPosUtil::setPos(addItem<CTOPBar>(CTOPBar::Name), 0, top);
    CPosUtil::setPos(addItem<CCircleBar>(CCircleBar::Name), 0, CQGlobal::SYSTEM_BAR);
    CPosUtil::setPos(addItem<CLiveWBar>(CLiveWBar::Name), 0, top);
    CPosUtil::setPos(addItem<CScoreBar>(CScoreBar::Name), 0, top);
    hideItems();
}

void CStaticPage::addedToStageHandler() {
    PageFrame::addedToStageHandler();

    // A page that is being loaded afresh gets a strategy of its own, and stays out of sight until then.
    if (const auto operate = getoperate(); operate && m_parent.isInit())
        operate->dolayout();
}

void CStaticPage::draw() {
    PageFrame::draw();
    CPosUtil::setPos_def(m_loading, (CPosUtil::getWidth() - m_loading->width()) / 2,
                         (CPosUtil::visibleHeight() - LoadingLift - m_loading->height()) / 2 +
                             CQGlobal::SYSTEM_BAR);
}

std::shared_ptr<IOperate> CStaticPage::makeOperate() const {
    Ctrl& ctrl = getParent();
    switch (ctrl.data.mode) {
    case Ctrl::TYPE_STATIC_HOME: return std::make_shared<CHomePage>(ctrl);
    case Ctrl::TYPE_STATIC_SIGN: return std::make_shared<CSignPage>(ctrl);
    case Ctrl::TYPE_STATIC_BEST: return std::make_shared<CBestPage>(ctrl);
    case Ctrl::TYPE_STATIC_BUYCOURSE: return std::make_shared<CBuyCoursePage>(ctrl);
    case Ctrl::TYPE_STATIC_CIRCLE: return std::make_shared<CCirclePage>(ctrl);
    case Ctrl::TYPE_STATIC_LIVE: return std::make_shared<CLivePage>(ctrl);
    case Ctrl::TYPE_STATIC_SCORE: return std::make_shared<CScorePage>(ctrl);
    case Ctrl::TYPE_STATIC_FAMILY: return std::make_shared<CFamilyPage>(ctrl);
    default: return nullptr;
    }
}

void CStaticPage::relayout() {
    // A strategy with a tab bar on top takes the status-bar cover away again.
    m_parent.showsystem(true);
    replaceOperate(makeOperate());
}

void CStaticPage::defaultlayout() {
    hideItems();
    m_BottomBar->hidebar();

    Ctrl& ctrl = getParent();
    switch (ctrl.data.mode) {
    case Ctrl::TYPE_STATIC_BEST: CBestPage::configlayout(ctrl); break;
    case Ctrl::TYPE_STATIC_LIVE: CLivePage::configlayout(ctrl); break;
    case Ctrl::TYPE_STATIC_SCORE: CScorePage::configlayout(ctrl); break;
    case Ctrl::TYPE_STATIC_FAMILY: CFamilyPage::configlayout(ctrl); break;
    default: break;
    }
}

void CStaticPage::showloading() {
    m_loading->setVisible(true);
}

void CStaticPage::hideloading() {
    m_loading->setVisible(false);
}

void CStaticPage::showTabBar(Tab tab) {
    m_BottomBar->showbar();
    m_BottomBar->setnindex(tab);
}

} // namespace web
