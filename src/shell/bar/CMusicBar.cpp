/*
 * Shows the current track and passes taps on to CSoundUtil or the audio player. A track arrives
 * through update(), which sets title, buttons and cover and then shows the strip; create() asks
 * CSoundUtil whether it should show at all. Fixed parts are placed in draw(), but the title and
 * the play and pause buttons in showTitle(), since their places depend on the text.
 */
#include "shell/bar/CMusicBar.h"

#include "media/audio/CSoundUtil.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "media/player/SSAudioPlayer.h"
#include "model/constants/CFMacro.h"
#include "model/home/CBarData.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace shell {

using namespace platform;
using media::CLDImage;
using media::CSoundUtil;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

namespace {

constexpr quint32 EmptyCoverColor = 0xF8F8F8;
constexpr double CoverRadius = 40;

// In live units. The widest title leaves the play button clear of the close button.
constexpr double TitleGap = 30;
constexpr double MaxTitleWidth = 740;
constexpr double PlayerTapMargin = 64;

} // namespace

CMusicBar::CMusicBar() {
    m_quad = add<Quad>(1, 1, CGlobalData::g_bardata->barbk());
    m_linetop = add<Quad>(1, 1, CGlobalData::g_bardata->bartop());
    m_linebottom = add<Quad>(1, 1, CGlobalData::g_bardata->bartop());
    m_imgphoto = add<CLDImage>(80, 80, EmptyCoverColor);
    m_title = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20());
    m_title->setTouchable(false);
    m_btnplay = add<MyButtonEx>(CQApp::texture("musicplay"));
    m_btnpause = add<MyButtonEx>(CQApp::texture("musicpause"));
    m_btnclose = add<MyButtonEx>(CQApp::texture("dlgclose"));
    m_btnplay->setVisible(false);
    m_btnpause->setVisible(false);
    setVisible(false);

    m_btnplay->addEventListener(MyButtonEx::Triggered, this, [this] {
        CSoundUtil::instance().play();
        showPlaying(true);
    });
    m_btnpause->addEventListener(MyButtonEx::Triggered, this, [this] {
        CSoundUtil::instance().pause();
        showPlaying(false);
    });
    m_btnclose->addEventListener(MyButtonEx::Triggered, this, [this] {
        // Closing only pauses the sound; the next update() with a title shows the strip again.
        setVisible(false);
        CSoundUtil::instance().pause();
    });
    m_imgphoto->addEventListener(CLDImage::ExchangeImage, this, &CMusicBar::onCoverLoaded);
    addEventListener(TouchEvent::Type, this, &CMusicBar::onTouch);

    // The player slides over the strip's screen, so a pause there is followed by no create().
    CSoundUtil::instance().registerfunc(this, [this](auto&, CSoundUtil::Notice notice, auto&, auto&) {
        // The strip stays visible at the end, with the play button in place of pause. Other
        // notices change nothing here.
        if (notice == CSoundUtil::TYPE_END)
            showPlaying(false);
    });
}

void CMusicBar::create() {
    // The result is applied last, so it overrules the setVisible(true) of an update() that runs
    // within the call.
    setVisible(CSoundUtil::instance().updatemusicbar(guard(this, &CMusicBar::update)));
}

void CMusicBar::draw() {
    CPosUtil::setPos(m_linetop, 0, 0, CQGlobal::UI_WIDTH, 2);
    // CBottomBar places the strip at -58, so this line starts exactly at the bar's top edge: -58 +
    // 58 = 0.
    CPosUtil::setPos(m_linebottom, 0, 58, CQGlobal::UI_WIDTH, 2);
    CPosUtil::setPos(m_quad, 0, 0, CQGlobal::UI_WIDTH, 59);
    CPosUtil::setPos(m_btnclose, 588, 14);
    CPosUtil::setPos(m_imgphoto, 24, 7, 46, 46);
}

void CMusicBar::showbar() {
    setVisible(true);
    draw();
}

void CMusicBar::update(const QString& title, const QString& iconurl) {
    // Without a title the whole call is ignored, and the strip keeps its track, buttons and
    // visibility.
    if (title.isEmpty())
        return;
    showTitle(title);
    showPlaying(true);
    // Without this the cover of the track before would stay beside the new title.
    if (iconurl.isEmpty())
        clearCover();
    else
        m_imgphoto->loadres(iconurl, media::CLoadFile::saveName("picsubject"));
    setVisible(true);
}

void CMusicBar::showTitle(const QString& title) {
    // Size and both modes are set anew for each title, because a long one before may have left a
    // fixed width with scaled text.
    CPosUtil::setPos(m_title, 88, 17, 294, 26);
    m_title->setAutoScale(false);
    m_title->setAutoSize(TextField::AutoSize::Horizontal);
    m_title->setText(title);
    // The natural width is measured first. A title 500 wide keeps its width; one 900 wide is held
    // to 740 and its text scaled to fit.
    if (m_title->width() > MaxTitleWidth) {
        m_title->setAutoSize(TextField::AutoSize::None);
        m_title->setAutoScale(true);
        m_title->setWidth(MaxTitleWidth);
    }
    // Both buttons share one place, as showPlaying() shows just one of them. setPosition() takes
    // live units, hence the scaling of 14 by hand.
    for (const auto& button : {m_btnplay, m_btnpause})
        button->setPosition(m_title->bounds().right() + TitleGap, 14 * CPosUtil::mainscale);
}

void CMusicBar::showPlaying(bool playing) {
    m_btnplay->setVisible(!playing);
    m_btnpause->setVisible(playing);
}

void CMusicBar::clearCover() {
    m_imgphoto->clean();
    m_imgphoto->draw();
}

void CMusicBar::onCoverLoaded(Event& event) {
    // The cover of an earlier track, which arrived late.
    if (m_imgphoto->url().isEmpty()) {
        clearCover();
        return;
    }
    const QRectF picture(0, 0, event.field("w").toDouble(), event.field("h").toDouble());
    // The mask is in the picture's own pixels, so its look depends on the picture's size: a radius
    // of 40 makes a circle of an 80 by 80 picture, but only rounds the corners of a larger one.
    m_imgphoto->getImage()->setMask(Mask::roundedRectangle(picture, CoverRadius));
}

void CMusicBar::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    // The touch is scaled to live units to compare it with the button's x. With the play button at
    // 500, only touches left of 436 open the player, so a tap on a button does not.
    if (!touch || touch->cancelled ||
        touch->global.x() * CPosUtil::mainscale >= m_btnplay->x() - PlayerTapMargin)
        return;
    if (auto* player = media::SSAudioPlayer::instance())
        player->setVisible(true);
}

} // namespace shell
