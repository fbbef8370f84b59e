/*
 * Fills a reusable tile from its item: onInitialize() builds the parts, onCreate() loads them with
 * the item's content, and onClean() empties them again. Taps on the picture go to play(), which
 * each subclass answers with its own player. A tap on the heart flips it at once and then asks the
 * server, whose reply has the last word. As the tile may hold another item by then, replies are
 * matched by id.
 */
#include "legacy/elements/RecommendTile.h"

#include "baselib/text/CStrUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "legacy/elements/CIconBtn.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "media/player/SSAudioPlayer.h"
#include "media/video/CVideoDlg.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/Lookup.h"
#include "model/constants/CFMacro.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using baselib::CTweenUtil;
using model::CFMacro;
using shell::CGlobalData;
using sockets::CSKStatistics;
using toolkit::CPosUtil;

namespace {

constexpr int TitleLimit = 12;
constexpr int FadeTime = 1000;

// Wraps the search in a plain function, so that sendFavourite() can take it as a pointer just as
// it takes findCourseHolding.
model::SoundGroupPtr findAlbumHolding(const QString& id) {
    return CGlobalData::g_kcmmdtdata->searchGSDbyid(id);
}

} // namespace

void RecommendTile::onInitialize() {
    m_picture = add<media::CLDImage>(288, 179, 0xF8F8F8, true);
    CPosUtil::setPos(m_picture, 1, 1, 288, 179);

    // The mask covers the picture, and so takes the taps on both.
    m_mask = add<toolkit::MyImageEx>();
    m_mask->addEventListener(platform::TouchEvent::Type, this, &RecommendTile::onMaskTouch);
    m_playIcon = add<toolkit::MyImageEx>();
    m_playCount = addLabel(*this, {27, 221, 60, 30}, CFMacro::TEXTFORMAT_19());
    m_playCount->setColor(0xA9A9A9);
    m_playCount->setAutoScale(true);
    m_title = addLabel(*this, {0, 189, 242, 35}, CFMacro::TEXTFORMAT_18_2());
    m_title->setColor(0x565656);
    m_title->setHorizontalAlign(platform::Align::Start);
    m_title->setAutoScale(true);
    m_title->setTouchable(false);
    m_badge = add<toolkit::MyImageEx>();
    m_badge->setTouchable(false);
    m_heart = add<CIconBtn>("mainicon08", "mainicon08a", 30, 26);
    m_heart->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, &RecommendTile::onHeart);
    CPosUtil::setPos(m_heart, 244, 205);
}

void RecommendTile::onCreate() {
    showPicture(m_mask, "playicon09", {0, 0, 290, 181});
    m_heart->create();
    // Without an item only the mask and the heart are set up, and the mask ignores taps.
    if (!m_data)
        return;
    m_picture->loadres(m_data->pic_small, media::CLoadFile::saveName(m_cacheKind));
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_data->title, TitleLimit));
    m_playCount->setText(m_data->pNum);

    // The icon is white and wide, as the cards that lay it over their picture need it.
    showPicture(m_playIcon, "playicon06", {0, 229, 21, 15});
    m_playIcon->setColor(0xA9A9A9);
    showPicture(m_badge, "new01", {234, 6, 50, 23});
    m_badge->setVisible(m_data->bIs_new());
    updatefav();
}

void RecommendTile::onClean() {
    m_picture->clean();
    for (const ImagePtr& image : {m_mask, m_playIcon, m_badge})
        image->clean();
    m_playCount->clean();
    m_title->clean();
    m_heart->clean();
}

void RecommendTile::dispose() {
    clean();
    UScreen::dispose();
}

void RecommendTile::updatefav() {
    // Selecting the heart from here raises no event, so following the item never sends a new
    // request.
    if (bcreate() && m_data)
        m_heart->setSelect(m_data->bis_fav);
}

void RecommendTile::onMaskTouch(platform::TouchEvent& event) {
    if (m_data && toolkit::isTap(event, m_mask.get()))
        play();
}

void RecommendTile::onHeart() {
    // The heart has already flipped itself when this runs. If no request went out, because the
    // user is a guest, the tile has no item or no group holds it, the heart is flipped back.
    const bool guest = CGlobalData::g_userinfo->user_type == model::CUserInfo::USERTYPE_TOURIST;
    const bool sent = !guest && m_data &&
                      (m_data->isVideo() ? sendFavourite(CSKStatistics::TYPE_VIDEO, model::findCourseHolding)
                                         : sendFavourite(CSKStatistics::TYPE_SOUND, findAlbumHolding));
    if (!sent)
        m_heart->setSelect(!m_heart->select());
    if (guest)
        bubble("register");
}

// Sends the favourite under the type of the group that holds the item. It returns false, with
// nothing sent, when no group is found, and onHeart() then undoes the flip.
template <class Group>
bool RecommendTile::sendFavourite(const char* kind, std::shared_ptr<Group> (*findGroup)(const QString&)) {
    const auto group = findGroup(m_data->id);
    if (!group)
        return false;
    const auto onReply = [this, findGroup](int code, const QString& count, const QString& id, bool state) {
        // The group is searched again by the id in the reply, so the shared data is updated even
        // if this tile has moved on to another item.
        if (const auto holder = findGroup(id))
            holder->updatetype(code, count, state, id);
        // Only a tile that still shows the item follows the reply. The state comes from the server
        // and may undo the user's tap.
        if (m_data && m_data->id == id)
            m_heart->setSelect(state);
    };
    CGlobalData::g_skstatistics->favsend(group->typeID, kind, m_data->id, platform::guard(this, onReply));
    return true;
}

void CVideoElement::onCreate() {
    RecommendTile::onCreate();
    // A tile can be filled again before its last fade has ended, and the old tween would then work
    // against the new one.
    CTweenUtil::removeTween(m_picture.get(), false);
    m_picture->setAlpha(0);
    CTweenUtil::to(m_picture.get(), FadeTime, {{"alpha", 1}});
}

void CVideoElement::play() {
    // An item of another type yields null here, and the tap does nothing.
    if (const auto video = std::dynamic_pointer_cast<model::CVideoData>(m_data))
        media::CVideoDlg::playEpisode(*video);
}

void CSoundElement::play() {
    // m_data needs no check, as onMaskTouch() calls play() only when there is an item.
    media::SSAudioPlayer::startAlbum(findAlbumHolding(m_data->id), m_data->id);
}

} // namespace legacy
