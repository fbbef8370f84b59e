/*
 * Leads a play request to the native player. playEpisode() and playAddress() both pass through
 * prepare(), choose between a downloaded copy and a web address, and go by way of handOver() to
 * showDLG(), which starts the player and hooks its quit call to doback1(). The close handler waits
 * in one static slot in between. The dialog object itself only draws the waiting page and takes no
 * part in this path.
 */
#include "media/video/CVideoDlg.h"

#include "baselib/values/WebAddress.h"
#include "dialogs/notices/CLoading.h"
#include "media/audio/CSoundUtil.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/video/CWebViewVideo.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/constants/CFMacro.h"
#include "model/items/CVideoData.h"
#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "platform/web/WebView.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace media {

using shell::CExchageInfo;
using shell::CGlobalData;
using toolkit::CPosUtil;

namespace {

constexpr double SlideSeconds = 0.5;

// In base units.
constexpr double TitleWidth = 640;
constexpr double TitleHeight = 91;

// There is one slot for the whole program: each showDLG() overwrites it, so a call without a
// handler also drops the previous one.
std::function<void()>& storedCloseHandler() {
    static std::function<void()> handler;
    return handler;
}

// Addresses come from the server and from pages, so only web addresses pass: a local file is played by way
// of the media table alone.
bool prepare(const QString& url) {
    // Without a web view the request ends before the audio is touched, and no message is shown.
    if (!platform::WebView::isSupported())
        return false;
    // The pause comes before the address is tested, so the audio also stops when the address is
    // refused and the alert appears.
    CSoundUtil::instance().pause();
    if (baselib::isWebAddress(url))
        return true;
    CExchageInfo::instance().alert("下载视频", "视频路径不存在，请检查路径！", "确定");
    return false;
}

void handOver(const QString& url, const QString& head, const QString& id,
              std::function<void()> closeHandler = {}) {
    const QJsonArray list{QJsonObject{{"url", url}, {"head", head}, {"id", id}}};
    CVideoDlg::showDLG(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)),
                       std::move(closeHandler));
}

// Receives the answer to the play log. The id is sought among the families first and then among
// the themes; a video in neither is ignored, otherwise viewupdate() passes the new count on to its
// views.
void showPlayCount(int /*code*/, const QString& count, const QString& id) {
    auto video = CGlobalData::g_kcfamilydata->searchid(id);
    if (!video)
        video = CGlobalData::g_kcthemedata->searchid(id);
    if (!video)
        return;
    video->pNum = count;
    video->viewupdate();
}

} // namespace

CVideoDlg::CVideoDlg() {
    // A popup lies outside the root's scale.
    setScale(CPosUtil::viewscalex);
    add<platform::Quad>(CPosUtil::getWidth(), CPosUtil::visibleHeight() + 1, 0xFFFFFF);
    CPosUtil::setPos(add<toolkit::MyImageEx>(shell::CQApp::texture("bgred01")), 0, 0, TitleWidth,
                     TitleHeight);
    CPosUtil::setPos(add<toolkit::MyLabelEx>(0, 0, "视频课程", model::CFMacro::TEXTFROMAT_30_5()), 0, 0,
                     TitleWidth, TitleHeight);

    const auto back = add<toolkit::MyButtonEx>(shell::CQApp::texture("playicon08"));
    CPosUtil::setPos(back, 20, 28, 35, 35);
    back->setHitAreaExtra(40);
    back->addEventListener("triggered", this, [this] { closeDialog(0); });

    const auto spinner = add<dialogs::CLoading>();
    spinner->setPosition((CPosUtil::getWidth() - spinner->width()) / 2,
                         (CPosUtil::visibleHeight() - spinner->height()) / 2);
    spinner->initialize();
}

void CVideoDlg::place() {
    // Starts one full width to the right, just out of view, and slides to x = 0.
    setX(width());
    platform::Tween::run(this, SlideSeconds, {{"x", 0}}, "easeOut");
}

bool CVideoDlg::playEpisode(const Episode& episode) {
    if (!prepare(episode.url))
        return false;
    // Sent once the request has passed prepare() and before the source is chosen, so playing a
    // downloaded copy is logged as well.
    CGlobalData::g_skstatistics->playsend(sockets::CSKStatistics::TYPE_VIDEO, episode.id, showPlayCount);
    // The copy is looked up under the episode's own address, never under the stream address, which
    // may change from one request to the next.
    QString address = CMainData::g_dlcacheTable->checkurl(episode.url);
    if (address.isEmpty()) {
        const QString stream = episode.getplayurl ? episode.getplayurl() : QString();
        // A missing getplayurl, or an answer that is not a web address, falls back to the
        // episode's address, which prepare() has already checked.
        address = baselib::isWebAddress(stream) ? stream : episode.url;
    }
    // An empty head is passed unless the skip flag is on, so the player then gets no opening to
    // skip.
    handOver(address, shell::CQApp::bskipflag ? episode.head : QString(), episode.id);
    return true;
}

bool CVideoDlg::playEpisode(model::CVideoData& video) {
    // The lambda holds the video by reference. That suffices because it is called, if at all,
    // before playEpisode() returns, and only strings go on to the player.
    return playEpisode({video.id, video.url, video.time_long_head, [&video] { return video.getplayurl(); }});
}

bool CVideoDlg::playAddress(const QString& url, std::function<void()> closeHandler) {
    if (!prepare(url))
        return false;
    const QString downloaded = CMainData::g_dlcacheTable->checkurl(url);
    // A bare address has no episode behind it, so the head is empty and the id is a fixed "-1".
    handOver(downloaded.isEmpty() ? url : downloaded, {}, "-1", std::move(closeHandler));
    return true;
}

void CVideoDlg::showDLG(const QString& list, std::function<void()> closeHandler) {
    // Stored before the player starts, so the handler is in place whenever the quit call comes.
    storedCloseHandler() = std::move(closeHandler);
    CWebViewVideo::instance().play(list);
    CExchageInfo::instance().videoQuitfunc = doback1;
}

// The player is closed first, so the handler runs with the video already gone.
void CVideoDlg::doback1() {
    CWebViewVideo::instance().closeVideo();
    platform::callOnce(storedCloseHandler());
}

} // namespace media
