/*
 * Lays the cover look and the lyric look over the same space and switches between them by
 * visibility. The upper arrow runs ontop, which builds the lyric address of the current sound and
 * loads it; the lower arrow runs onbottom, which brings the cover back. When the sound changes,
 * the owner supplies title, picture and lyric address through setTitle, setPic and updatewebview.
 */
#include "media/player/CAudioDesc.h"

#include "baselib/net/CSecret.h"
#include "baselib/values/UrlBuilder.h"
#include "media/audio/CSoundUtil.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/lyrics/CWebViewCtrl.h"

namespace media {

using shell::CQApp;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double TitleBottom = 102;
constexpr double BottomArrowTop = 652;
constexpr double CoverSize = 256;
constexpr double CoverLeft = 128;
constexpr double HaloSize = 540;

} // namespace

CAudioDesc::CAudioDesc(double height) {
    // A height of 800 gives a middle of 441: the cover then runs from 313 to 569 and the halo
    // starts at 171.
    createSleeve((TitleBottom + height) / 2 - 10);

    const auto addArrow = [this](const QString& texture, double y, void (CAudioDesc::*onTap)()) {
        auto arrow = add<toolkit::MyButtonEx>(CQApp::texture(texture));
        CPosUtil::setPos(arrow, 292, y, 57, 19);
        arrow->setHitAreaExtra(30);
        arrow->addEventListener("triggered", this, onTap);
        return arrow;
    };
    m_topArrow = addArrow("toparrow", 0, &CAudioDesc::ontop);
    m_bottomArrow = addArrow("bottomarrow", BottomArrowTop, &CAudioDesc::onbottom);

    m_title = add<toolkit::MyLabelEx>(517, 42, "Back to the Orvik", model::CFMacro::TEXTFORMAT_30_11());
    m_title->setAutoScale(true);
    CPosUtil::setPos(m_title, 62, TitleBottom - 50, 517, 42);
    m_lyrics = add<web::CWebViewCtrl>();
    CPosUtil::setPos(m_lyrics, 0, TitleBottom);
    // Comes last, because it switches both arrows, the sleeve and the lyric view, which must all
    // exist by then.
    setLyricLook(false);
}

void CAudioDesc::createSleeve(double middle) {
    m_sleeve = add<platform::Container>();
    m_sleeve->setTouchable(false);
    const double top = middle - CoverSize / 2;
    CPosUtil::setPos(m_sleeve->add<toolkit::MyImageEx>(CQApp::texture("playerhalo")),
                     (shell::CQGlobal::UI_WIDTH - HaloSize) / 2, middle - HaloSize / 2, HaloSize, HaloSize);
    // The record spans 256 to 512 and the cover, added later and so above it, 128 to 384: the
    // right half of the record looks out from behind.
    CPosUtil::setPos(m_sleeve->add<toolkit::MyImageEx>(CQApp::texture("changpian")),
                     CoverLeft + CoverSize / 2, top, CoverSize, CoverSize);
    m_cover = m_sleeve->add<CLDImage>(CoverSize, CoverSize, 0xFFDDD8, true);
    CPosUtil::setPos(m_cover, CoverLeft, top, CoverSize, CoverSize);
    // The cover must have its size before this, since the mask is cut from its bounds.
    m_cover->setMask(platform::Mask::roundedRectangle(m_cover->localBounds().adjusted(0, 0, -2, -2), 48));
}

QString CAudioDesc::lyricUrl(const QString& soundId) {
    // Both the plain id and the signed part come from the user at the time of the call, so an
    // address does not carry over to another user.
    const QString user = shell::CGlobalData::g_userinfo->user_ID;
    return baselib::UrlBuilder(shell::CQGlobal::SRV_ROOT() + "radio_lyric.php")
        .add("uid", user)
        .add("id", soundId)
        .addBare(baselib::CSecret::getbackparamforKVZ(user))
        .text();
}

QString CAudioDesc::title() const {
    return m_title->text();
}

void CAudioDesc::setTitle(const QString& title) {
    m_title->setText(title);
}

QString CAudioDesc::pic() const {
    return m_cover->url();
}

void CAudioDesc::setPic(const QString& url) {
    // Otherwise a sound without a cover would show that of the one before.
    if (url != m_cover->url())
        m_cover->clean();
    // If this address already shows its picture, loadres returns at once and the fresh file name
    // goes unused.
    m_cover->loadres(url, CLoadFile::saveName("audiosound"));
}

void CAudioDesc::ontop() {
    // The look must change first: updatewebview loads a page only while the lyric view is visible.
    setLyricLook(true);
    updatewebview(lyricUrl(CSoundUtil::instance().currentid()));
}

void CAudioDesc::onbottom() {
    setLyricLook(false);
    m_lyrics->hide();
}

void CAudioDesc::updatewebview(const QString& url) {
    // In the cover look a change of sound gets no further than this; the page is loaded when ontop
    // runs.
    m_lyrics->hide();
    if (m_lyrics->visible())
        m_lyrics->setUrl(url);
}

web::CWView& CAudioDesc::webview() const {
    return m_lyrics->getwebview();
}

void CAudioDesc::setLyricLook(bool lyrics) {
    m_topArrow->setVisible(!lyrics);
    m_sleeve->setVisible(!lyrics);
    m_bottomArrow->setVisible(lyrics);
    m_lyrics->setVisible(lyrics);
}

} // namespace media
