/*
 * Draws the player's track and buttons and turns touches into calls on the shared CSoundUtil. It
 * keeps no sound of its own: the times, the bars and the choice between play and pause are set
 * from outside, while update reads the like and download flags of the current sound afresh. The
 * two toggles are therefore brought back to those flags whenever a tap is to change nothing, and
 * again when the statistics service has answered.
 */
#include "media/player/CAudioPlay.h"

#include "coursepages/buttons/CExITButton.h"
#include "dialogs/notices/CToast.h"
#include "media/audio/CSoundUtil.h"
#include "model/catalogues/CGSoundData.h"
#include "model/constants/CFMacro.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CSoundData.h"
#include "model/user/CUserInfo.h"
#include "platform/clock/Clock.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

using shell::CGlobalData;
using shell::CQApp;
using sockets::CSKStatistics;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double TrackLeft = 119;
constexpr double TrackWidth = 394;
constexpr double UnitsPerPercent = 4;
constexpr double SmallButton = 53;
constexpr double LargeButton = 116;
constexpr double ButtonRowMiddle = 140;

constexpr double TrackTouchMargin = 20;
constexpr quint32 TimeColor = 0x9E9F9F;
constexpr quint32 LoadedColor = 0xFF5876;

// A mask lies in the space of the bar's texture.
void reveal(toolkit::MyImageEx& bar, int percent) {
    // The bar is laid out at full width and the mask uncovers its left part. At 50 percent that is
    // 4 * 50 / 394, about 0.51 of the width; from 99 percent on, where 396 exceeds 394, the clamp
    // keeps the bar full.
    QRectF part = bar.localBounds();
    part.setWidth(part.width() * std::clamp(percent * UnitsPerPercent / TrackWidth, 0.0, 1.0));
    bar.setMask(platform::Mask::rectangle(part));
}

void toast(const QString& text) {
    dialogs::CToast::show(shell::CMain::instance(), text);
}

} // namespace

CAudioPlay::CAudioPlay() {
    createTrack();
    createButtons();
    // Without a first mask both bars would show at full length until the first progress arrives.
    setpecent(0, 0);
    setPlay(false);
}

void CAudioPlay::createTrack() {
    const auto addTime = [this](double x) {
        auto label = add<toolkit::MyLabelEx>(72, 30, "00:00", model::CFMacro::TEXTFORMAT_23());
        label->setColor(TimeColor);
        label->setHorizontalAlign(platform::Align::Center);
        label->setAutoScale(true);
        CPosUtil::setPos(label, x, 0, 72, 30);
        return label;
    };
    m_currentTime = addTime(36);
    m_totalTime = addTime(524);

    const auto addBar = [this](const QString& texture) {
        auto bar = add<toolkit::MyImageEx>(CQApp::texture(texture));
        bar->setTouchable(false);
        CPosUtil::setPos(bar, TrackLeft, 9, TrackWidth, 13);
        return bar;
    };
    m_track = addBar("dprogress");
    m_track->setName("progressTrack");
    // addBar makes its bars deaf to touches. The track alone listens, and the two bars added above
    // it stay deaf so that they do not take its touches.
    m_track->setTouchable(true);
    m_track->setHitAreaExtraTop(TrackTouchMargin);
    m_track->setHitAreaExtraBottom(TrackTouchMargin);
    m_track->addEventListener(platform::TouchEvent::Type, this, &CAudioPlay::onTrackTouch);
    m_loadedBar = addBar("dprogress");
    m_loadedBar->setColor(LoadedColor);
    m_loadedBar->setAlpha(0.2);
    m_playedBar = addBar("dprogressred");
}

void CAudioPlay::createButtons() {
    const auto placeToggle = [this](coursepages::CITButton& toggle, double x, void (CAudioPlay::*onTap)()) {
        CPosUtil::setPos(&toggle, x, ButtonRowMiddle - SmallButton / 2);
        toggle.draw();
        toggle.addEventListener("saux_selectedChanged", this, onTap);
    };
    m_download = add<coursepages::CITButton>("downloada", "downloadb", "", SmallButton, SmallButton);
    placeToggle(*m_download, 43, &CAudioPlay::onDownload);
    m_like = add<coursepages::CExITButton>("fava", "favb", "", SmallButton, SmallButton);
    placeToggle(*m_like, 538, &CAudioPlay::onLike);

    const auto addButton = [this](const QString& texture, double x, double size, void (CSoundUtil::*act)()) {
        auto button = add<toolkit::MyButtonEx>(CQApp::texture(texture));
        // Centring on the row's middle puts a small button's top at 140 - 26.5 = 113.5 and a large
        // one's at 140 - 58 = 82.
        CPosUtil::setPos(button, x, ButtonRowMiddle - size / 2, size, size);
        button->setHitAreaExtra(20);
        // The member pointer is captured by value, as the listener outlives this call; the
        // instance is fetched at each tap.
        button->addEventListener("triggered", this, [act] { (CSoundUtil::instance().*act)(); });
        return button;
    };
    addButton("pre", 162, SmallButton, &CSoundUtil::dopresound);
    m_play = addButton("audioplay", 262, LargeButton, &CSoundUtil::play);
    m_pause = addButton("stop", 262, LargeButton, &CSoundUtil::pause);
    addButton("next", 425, SmallButton, &CSoundUtil::donextsound);
}

void CAudioPlay::setPlay(bool playing) {
    // Both buttons occupy the same place, so exactly one of them is visible at a time.
    m_play->setVisible(!playing);
    m_pause->setVisible(playing);
}

QString CAudioPlay::currenttime() const {
    return m_currentTime->text();
}

void CAudioPlay::setCurrenttime(const QString& text) {
    m_currentTime->setText(text);
}

QString CAudioPlay::totaltime() const {
    return m_totalTime->text();
}

void CAudioPlay::setTotaltime(const QString& text) {
    m_totalTime->setText(text);
}

void CAudioPlay::setpecent(int played, int loaded) {
    reveal(*m_playedBar, played);
    reveal(*m_loadedBar, loaded);
}

void CAudioPlay::update() {
    const auto sound = CSoundUtil::instance().get_currentsound();
    // Without a current sound both toggles go off.
    m_like->setSelect(sound && sound->bis_like);
    m_download->setSelect(sound && sound->bis_download);
}

void CAudioPlay::onTrackTouch(platform::TouchEvent& event) {
    // Only the end of a touch seeks, so dragging along the track does not move the sound on the
    // way, and a cancelled touch leaves it where it was.
    const auto* touch = event.getTouch(m_track.get(), platform::TouchPhase::Ended);
    // The position goes out as a fraction of the track, unlike the percentages that setpecent
    // takes: a touch at 316 gives (316 - 119) / 394 = 0.5.
    if (touch && !touch->cancelled)
        CSoundUtil::instance().setprecent((touch->location(this).x() - m_track->x()) / m_track->width());
}

void CAudioPlay::onDownload() {
    if (CGlobalData::g_userinfo->user_type == model::CUserInfo::USERTYPE_TOURIST)
        return;
    const auto sound = CSoundUtil::instance().get_currentsound();
    const bool allowed = sound && sound->isFullyFree();
    if (sound && !allowed)
        toast("该产品不支持下载哦！");
    // A true `allowed` implies a sound, which is why bis_download can be read here and the pointer
    // used below. No sound and a sound already downloaded are both turned away without a message.
    if (!allowed || sound->bis_download) {
        update();
        return;
    }
    // Lit ahead of the answer; the update in onLogged then sets the toggle from the sound's own
    // flag.
    m_download->setSelect(true);
    CGlobalData::g_dldata->addDLMMData(sound, platform::Clock::wallTime().toMSecsSinceEpoch());
    toast("音频已经加入下载！");
    CGlobalData::g_skstatistics->downloadsend(CSKStatistics::TYPE_SOUND, sound->id,
                                              platform::guard(this, &CAudioPlay::onLogged));
}

void CAudioPlay::onLike() {
    const auto sound = CSoundUtil::instance().get_currentsound();
    // With no sound, or one already liked, the toggle returns to the sound's flag at once; for a
    // new like that waits until onLogged. The request goes out for a sound in either case.
    if (!sound || sound->bis_like)
        update();
    if (sound)
        CGlobalData::g_skstatistics->likesend(CSKStatistics::TYPE_SOUND, sound->id,
                                              platform::guard(this, &CAudioPlay::onLogged));
}

void CAudioPlay::onLogged(int code, const QString& count, const QString& id, bool state) {
    // Serves likes and downloads alike. The answer brings its own id, since another sound may be
    // current by now, and it is entered in the album before update reads the flags; without an
    // album only the toggles are refreshed.
    if (const auto album = CSoundUtil::instance().data())
        album->updatetype(code, count, state, id);
    update();
}

} // namespace media
