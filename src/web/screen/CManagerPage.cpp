#include "web/screen/CManagerPage.h"

#include "dialogs/notices/CToast.h"
#include "model/constants/CFMacro.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bars/CBBarWithBuy.h"
#include "web/bars/CBBarWithDeleteComment.h"
#include "web/bars/CBBarWithEditComment.h"
#include "web/bars/CTopBar.h"
#include "web/bars/CounterBar.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"
#include "web/screen/SSWebView.h"
#include "web/strategies/BarStrategies.h"
#include "web/strategies/CAllWebView.h"
#include "web/strategies/CArticle.h"
#include "web/strategies/CEComment.h"

namespace web {

using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

std::shared_ptr<IOperate> strategyFor(int type) {
    switch (type) {
    case CWBCtrl::TYPE_ARTICLE: return std::make_shared<CArticle>();
    case CWBCtrl::TYPE_INTRODUCE: return std::make_shared<CIntroduce>();
    case CWBCtrl::TYPE_BUYER: return std::make_shared<CBuyer>();
    case CWBCtrl::TYPE_ALLWEBVIEW: return std::make_shared<CAllWebView>();
    case CWBCtrl::TYPE_TITLEANDBAR: return std::make_shared<CTitleAndBar>();
    case CWBCtrl::TYPE_BAR: return std::make_shared<CStoreHome>();
    case CWBCtrl::TYPE_TITLE: return std::make_shared<CTitle>();
    case CWBCtrl::TYPE_ECOMMENT: return std::make_shared<CEComment>();
    case CWBCtrl::TYPE_ONLYBARFULL: return std::make_shared<COnlyBarFullView>();
    default: return nullptr;
    }
}

} // namespace

CManagerPage::CManagerPage() {
    // Only a strategy brings the tab bar out.
    bBarfeature = false;
}

void CManagerPage::initialize() {
    PageFrame::initialize();
    createBottomBar(3);
    m_topBar = addItem<CTopBar>(TopBar);
    CPosUtil::setPos(m_topBar, 0, CPosUtil::topoffset() + CQGlobal::SYSTEM_BAR);
    addItem<CBBarWithComment>(ArticleBar);
    addItem<CBBarWithEditComment>(EditorBar);
    addItem<CBBarWithDeleteComment>(DeleteBar);
    addItem<CBBarWithBuy>(BuyBar);
    addItem<CBBarEWithComment>(PostBar);
    createRefreshButton();
}

void CManagerPage::createRefreshButton() {
    m_refresh = _panelLayer->add<toolkit::MyButtonEx>(nullptr, "重新刷新");
    platform::TextFormat format = model::CFMacro::TEXTFROMAT_42_1();
    format.color = 0xC63A1B;
    m_refresh->setTextFormat(format);
    CPosUtil::setPos(m_refresh, 220, 472 + CQGlobal::SYSTEM_BAR, 200, 100);
    m_refresh->addEventListener(toolkit::ButtonEx::Triggered, this, &CManagerPage::onRefresh);
}

void CManagerPage::addedToStageHandler() {
    PageFrame::addedToStageHandler();
    m_BottomBar->hidebar();
    hiderefresh();
}

void CManagerPage::removedFromStageHandler() {
    PageFrame::removedFromStageHandler();
    dialogs::CToast::clean(this);
}

void CManagerPage::setbarindex(int index) {
    if (m_BottomBar)
        m_BottomBar->setnindex(index);
}

void CManagerPage::doreset(const QString& url) {
    hideItems();
    hiderefresh();
    m_topBar->hideTitle();
    m_topBar->doshow();
    m_topBar->setrighticon(CTopBar::NoIcon);
    m_topBar->m_btnbackloading->setVisible(true);

    CWBCtrl& controller = CWBCtrl::getinstance();
    controller.titleMatch(url);
    m_topBar->setTitle(controller.data.title);
}

void CManagerPage::relayout() {
    const auto& setStatusBarStyle = shell::CExchageInfo::instance().setStatusBarStyle;
    CWBCtrl& controller = CWBCtrl::getinstance();
    const int type = controller.data.mode;

    setStatusBarStyle(1);
    m_topBar->m_btnbackloading->setVisible(false);
    replaceOperate(strategyFor(type));
    setStatusBarStyle(2);
    if (type != CWBCtrl::TYPE_INTRODUCE && type != CWBCtrl::TYPE_TITLE)
        controller.parent->showsystem(true);
}

void CManagerPage::showrefresh() {
    // A toast on a hidden frame would wait there and greet the next page.
    if (!stage())
        return;
    m_refresh->setVisible(true);
    dialogs::CToast::show(this, "网络被妖怪抓走了，点击重新刷新");
}

void CManagerPage::hiderefresh() {
    m_refresh->setVisible(false);
}

void CManagerPage::onRefresh() {
    CWBCtrl::getinstance().webview->retry();
    hiderefresh();
}

} // namespace web
