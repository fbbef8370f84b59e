/*
 * Runs the audio player panel: a title bar, a description area with the lyric page, and a
 * transport block at the bottom. The constructor registers update() with the audio engine. A
 * select notice then refills the whole panel, while a playing notice changes only the times and
 * the track. The static functions reach the panel through one file-level pointer, and setVisible()
 * moves it between x = 0 and one width to the left. The menu and the share sheet hand their
 * results back through callbacks, which also undo what was done to the lyric page beforehand.
 */
#include "media/player/SSAudioPlayer.h"

#include "baselib/text/CStrUtil.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/sharing/CShareDlg.h"
#include "dialogs/sharing/ItemShare.h"
#include "media/player/CApButton.h"
#include "media/player/CApMenudlg.h"
#include "media/player/CAudioDesc.h"
#include "media/player/CAudioPlay.h"
#include "model/catalogues/CGSoundData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/constants/CFMacro.h"
#include "model/items/CSoundData.h"
#include "model/user/CUserInfo.h"
#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/root/CMain.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/lyrics/CWebViewCtrl.h"

namespace media {

using shell::CGlobalData;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr const char* DefaultTitle = "音频分类详情";
constexpr const char* ShareColumn = "375";
constexpr int TitleLimit = 5;
constexpr double SlideSeconds = 1;
constexpr qint64 MenuDelay = 200;

// In base units. The lyric page is a native view at a fixed place, which the panel must surround.
constexpr double PanelTop = 165;

// Set by the constructor and cleared by the destructor, so the static functions must check it
// before they touch the panel.
SSAudioPlayer* s_instance = nullptr;

void toast(const QString& text) {
    dialogs::CToast::show(shell::CMain::instance(), text);
}

// The sound's own link wins. Without one, the catalogue entry with the same id supplies it, and
// the result is empty if there is no such entry.
QString shareLink(const model::CSoundData& sound) {
    if (!sound.shareurl.isEmpty())
        return sound.shareurl;
    const auto listed = CGlobalData::g_kcmmdtdata->searchid(sound.id);
    return listed ? listed->shareurl : QString();
}

} // namespace

SSAudioPlayer::SSAudioPlayer() {
    s_instance = this;

    // The background reaches out to the left, where the slide overshoots.
    const double width = CPosUtil::getWidth();
    // Twice the panel's width, starting one width to the left: with a width of 640 it covers -640
    // to 640. When the slide-in runs past x = 0, the left half fills the gap.
    add<platform::Quad>(2 * width, CPosUtil::visibleHeight() + 1, 0xFFFFFF)->setX(-width);
    createTitleBar();

    // The visible height is divided by the scale to get base units, because Height and PanelTop
    // are in those. At a visible height of 1136 and a scale of 1, the transport starts at 862 and
    // the description gets 862 - 165 = 697.
    const double transportTop = CPosUtil::visibleHeight() / CPosUtil::mainscale - CAudioPlay::Height;
    m_description = add<CAudioDesc>(transportTop - PanelTop);
    CPosUtil::setPos(m_description, 0, PanelTop);
    m_transport = add<CAudioPlay>();
    CPosUtil::setPos(m_transport, 0, transportTop);

    // This is the position setVisible(false) aims at, so a hide before the first show finds the
    // panel in place and starts no slide.
    setX(-width);
    Container::setVisible(false);
    CGlobalData::g_userinfo->download_new = false;
    // Registered after the children are made, since update() uses the title, the description and
    // the transport without checking them.
    CSoundUtil::instance().registerfunc(this, platform::guard(this, &SSAudioPlayer::update));
}

SSAudioPlayer::~SSAudioPlayer() {
    // The comparison keeps the pointer intact if another player has been constructed in the
    // meantime.
    if (s_instance == this)
        s_instance = nullptr;
}

void SSAudioPlayer::createTitleBar() {
    CPosUtil::setPos(add<toolkit::MyImageEx>(CQApp::texture("titlebk")), 195, 52, 250, 48);
    m_title = add<toolkit::MyLabelEx>(233, 40, DefaultTitle, model::CFMacro::TEXTFROMAT_30_5());
    m_title->setAutoScale(true);
    CPosUtil::setPos(m_title, 204, 55, 233, 40);

    const auto back = add<toolkit::MyButtonEx>(CQApp::texture("backgrey"));
    CPosUtil::setPos(back, 42, 60, 19, 32);
    back->setName("playerBack");
    // The arrow is only 19 by 32, so its touch area is widened beyond the picture.
    back->setHitAreaExtra(40);
    back->addEventListener("triggered", this, &SSAudioPlayer::onBack);

    m_menuButton = add<CApButton>(CQApp::texture("menub"), CQApp::texture("menua"));
    CPosUtil::setPos(m_menuButton, 556, 50, 53, 53);
    m_menuButton->addEventListener("triggered", this, &SSAudioPlayer::onMenu);
}

SSAudioPlayer* SSAudioPlayer::instance() {
    return s_instance;
}

// The old sound is paused before the list is replaced, and the id is played only once its album is
// the engine's list. Without a panel the sound still plays; only the showing is skipped.
void SSAudioPlayer::startAlbum(std::shared_ptr<model::CGSoundData> album, const QString& id) {
    auto& engine = CSoundUtil::instance();
    engine.pause();
    engine.pushdata(std::move(album), engine.mode());
    engine.playmusic(id);
    if (s_instance)
        s_instance->setVisible(true);
}

void SSAudioPlayer::play() {
    if (s_instance)
        s_instance->m_transport->setPlay(true);
}

void SSAudioPlayer::stop() {
    if (s_instance)
        s_instance->m_transport->setPlay(false);
}

// A slide under way is dropped first, so that two tweens never drive x together and a reversed
// slide starts from where the panel stands. If the panel is already at its target, only the
// display flag is set: nothing slides, and removecallback is not run.
void SSAudioPlayer::setVisible(bool visible) {
    platform::AnimationClock::shared().removeTweens(this);
    const double target = visible ? 0 : -CPosUtil::getWidth();
    // The like and download marks are refreshed before the panel comes into view, as they may have
    // changed while it was out.
    if (visible)
        m_transport->update();
    if (x() == target) {
        Container::setVisible(visible);
    } else if (visible) {
        Container::setVisible(true);
        platform::Tween::run(this, SlideSeconds, {{"x", target}}, "easeOutBack");
    } else {
        platform::Tween::run(this, SlideSeconds, {{"x", target}}, "easeInOutBack")->onComplete =
            platform::guard(this, [this] { platform::callOnce(removecallback); });
    }
}

// On a select notice the text is ignored and the position starts at "00:00"; on a playing notice
// the text is the position. Other notice types change nothing here.
void SSAudioPlayer::update(const QString& text, CSoundUtil::Notice type, const QString& /*id*/,
                           const QString& albumTitle) {
    if (type == CSoundUtil::TYPE_SELECT) {
        showSound(albumTitle);
        showProgress("00:00");
    } else if (type == CSoundUtil::TYPE_PLAYING) {
        showProgress(text);
    }
}

// With no current sound the panel keeps what it showed. An empty album title gives the default
// heading, a longer one is shortened to fit the narrow title bar.
void SSAudioPlayer::showSound(const QString& albumTitle) {
    const auto sound = CSoundUtil::instance().get_currentsound();
    if (!sound)
        return;
    m_title->setText(albumTitle.isEmpty() ? DefaultTitle
                                          : baselib::CStrUtil::getEllipsisLast(albumTitle, TitleLimit));
    m_description->setTitle(sound->title);
    m_description->setPic(sound->pic_small2);
    m_description->updatewebview(CAudioDesc::lyricUrl(sound->id));
    m_transport->update();
}

// Only the position comes with the notice; the total time and both percentages are read from the
// engine at the moment of the call.
void SSAudioPlayer::showProgress(const QString& position) {
    const auto& engine = CSoundUtil::instance();
    m_transport->setCurrenttime(position);
    m_transport->setTotaltime(engine.getTotaltime());
    m_transport->setpecent(engine.getpercent(), engine.getdownloadpercent());
}

void SSAudioPlayer::onBack() {
    setVisible(false);
    m_description->onbottom();
}

void SSAudioPlayer::onMenu() {
    // The lyric page is a native view, which would cover the menu and the share sheet.
    if (web::CWView::g_webview)
        m_description->webviewctrl().showmenu();
    // The menu opens only after MenuDelay, so the lyric page has been told to make way before the
    // modal menu appears.
    m_menuDelay.start(MenuDelay, [this] {
        std::make_shared<CApMenudlg>()->doModal(true, platform::guard(this, &SSAudioPlayer::onMenuClosed));
    });
}

// The button and the lyric page are restored for every result, before the choice is acted on. A
// result other than Info or Share therefore just closes the menu.
void SSAudioPlayer::onMenuClosed(int result) {
    m_menuButton->setState(false);
    m_description->webviewctrl().clearmenu();
    if (result == CApMenudlg::Info)
        m_description->ontop();
    else if (result == CApMenudlg::Share)
        openShareSheet();
}

void SSAudioPlayer::openShareSheet() {
    const auto& engine = CSoundUtil::instance();
    const auto sound = engine.get_currentsound();
    if (!sound)
        return;
    // Both refusals, no sound and a sound that is not fully free, must come before doBitampShow():
    // its counterpart cleanBitmap() is called only in onChoice, which an early return would never
    // reach.
    if (!sound->isFullyFree()) {
        toast("该产品不支持分享哦！");
        return;
    }

    m_description->webview().doBitampShow();

    // The sound is fixed now: the next one may start while the sheet is open.
    const auto onChoice = [this, sound, albumType = engine.data()->typeID](const QVariant& choice) {
        m_description->webview().cleanBitmap();
        // The link is looked up only when a choice is made, but for the sound captured when the
        // sheet opened.
        dialogs::ItemShare{shareLink(*sound), ShareColumn, albumType}.send(*sound, choice.toString());
    };
    dialogs::CShareDlg::showDLG(*this, platform::guard(this, onChoice));
}

} // namespace media
