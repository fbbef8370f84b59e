/*
 * Sets up a scrolling page between two bars and registers its update() in the global list of model
 * listeners. Subclasses place their content with band() and then report where it ends through
 * setContentBottom(), which needs the bottom bar and therefore has to follow initialize().
 */
#include "coursehome/common/ContentScreen.h"

#include "baselib/values/WebAddress.h"
#include "model/storage/CDataManager.h"
#include "platform/services/NativeServices.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using shell::CExchageInfo;
using shell::CGlobalData;
using toolkit::CPosUtil;

namespace {

void leaveForUpdate(int /*button*/) {
    // The link comes from the server, so it may not name a local file or another application.
    const QString& link = CGlobalData::g_dataManager->m_onlinelink;
    if (baselib::isWebAddress(link))
        platform::NativeServices::current().launcher->open(link);
    // Runs whether or not the link was opened, so an outdated application does not carry on after
    // the alert.
    CExchageInfo::instance().appexit(false);
}

} // namespace

ContentScreen::ContentScreen(const QString& name, int tab) : CMControl7(name), m_tab(tab) {
    bToplimit = true;
}

void ContentScreen::initialize() {
    CMControl7::initialize();
    createTopSP();
    createBottomBar(m_tab);
    CGlobalData::g_functions.add(this, &ContentScreen::update);
}

void ContentScreen::draw() {
    CMControl7::draw();
    placeScrollBar(91, m_BottomBar->viewheight());
}

QRectF ContentScreen::band(double top, double height) {
    // At a scale of 0.5, band(100, 40) starts at 50 and is 20 high.
    const double scale = CPosUtil::mainscale;
    return {0, top * scale, shell::CQGlobal::UI_WIDTH * scale, height * scale};
}

void ContentScreen::setContentBottom(double bottom) {
    setContentHeight((bottom + m_BottomBar->heightWithStrip()) * CPosUtil::mainscale);
    // Content that got shorter can leave the scroll position past the new maximum, so it is pulled
    // back after the height is set.
    if (_vertScrollBar && sbarVertPosition() > _vertScrollBar->maximum())
        sbarMovePosition(SBAR_TYPE_VERT, _vertScrollBar->maximum());
}

void ContentScreen::demandUpdateIfOutdated() {
    if (CGlobalData::g_dataManager->isNewVersion())
        CExchageInfo::instance().alert("提示", "版本需要更新！请先更新版本，非常感谢使用云豚乐园！", "确定",
                                       leaveForUpdate);
}

} // namespace coursehome
