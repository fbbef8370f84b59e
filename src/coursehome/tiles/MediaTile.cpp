/*
 * Lays out a card of 289 by 225 units, with the picture in the upper 180 and the title below.
 * bind() stores the item; create() fills the parts from it and registers the tile with it as a
 * view, and dataupdate() then renews the play count alone. Cleaning ends the registration, and so
 * does binding another item, so that an item is not left with a pointer to a tile that has moved
 * on.
 */
#include "coursehome/tiles/MediaTile.h"

#include "baselib/text/CStrUtil.h"
#include "coursehome/common/Effects.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/items/CCBaseData.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using model::CMacro;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr int PictureHeight = 180;
constexpr int CornerRadius = 20;
constexpr int TitleLength = 12;
constexpr quint32 LoadingColor = 0xFFF3F0;

} // namespace

MediaTile::MediaTile(QString pictureKind) : m_pictureKind(std::move(pictureKind)) {
    // Made once, with the first tile, and shared by the later ones. This works because the size
    // and the radius are constants.
    static const auto clip = roundedClip({Width, Height}, CornerRadius);
    setMask(clip);

    m_background = add<platform::Quad>(1, 1);
    m_pic = add<media::CLDImage>(506, 315, LoadingColor, true);
    m_topBar = add<toolkit::MyImageEx>();
    m_playicon = add<toolkit::MyImageEx>();
    m_playnum = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20());
    m_title = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20());

    m_playnum->setColor(0xFFFFFF);
    for (const auto& label : {m_playnum, m_title}) {
        label->setHorizontalAlign(platform::Align::Start);
        label->setWordWrap(false);
        label->setAutoScale(true);
    }

    // These lie over the picture, which takes the taps.
    m_topBar->setTouchable(false);
    m_playicon->setTouchable(false);
    m_playnum->setTouchable(false);
}

void MediaTile::bind(model::ItemPtr item) {
    // A tile can get another item while it is still built. It must leave the old one here, since
    // onClean() knows only the new one. Binding the same item again keeps the registration.
    if (m_item && m_item != item)
        m_item->removeview(this);
    m_item = std::move(item);
}

void MediaTile::onCreate() {
    // Without an item the tile gets no picture or texts and hears no touches.
    if (!m_item)
        return;
    m_pic->loadres(m_item->pic_small, media::CLoadFile::saveName(m_pictureKind));
    m_pic->addEventListener(platform::TouchEvent::Type, this, &MediaTile::onPlay);
    m_topBar->setTexture(CQApp::texture(CMacro::BABYUI_COMMON_TOPHEAD));
    m_playicon->setTexture(CQApp::texture(CMacro::BABYUI_ONEVIDEO_PLAY));
    m_playnum->setText(m_item->pNum);
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_item->title, TitleLength));
    m_item->pushview(this);
    draw();
    fadeIn(*m_pic);
}

void MediaTile::onClean() {
    m_pic->removeEventListener(platform::TouchEvent::Type, this, &MediaTile::onPlay);
    m_pic->clean();
    m_topBar->clean();
    m_playicon->clean();
    m_playnum->clean();
    m_title->clean();
    if (m_item)
        m_item->removeview(this);
}

void MediaTile::dataupdate() {
    // A tile that is not built can skip this, as onCreate() reads the count afresh.
    if (m_bcreate && m_item)
        m_playnum->setText(m_item->pNum);
}

void MediaTile::draw() {
    CPosUtil::setPos(m_background, 0, 0, Width, Height);
    // At 290 units the picture is one wider than the card, and the mask cuts off the excess.
    CPosUtil::setPos(m_pic, 0, 0, Width + 1, PictureHeight);
    CPosUtil::setPos(m_topBar, 0, 0, Width, 41);
    CPosUtil::setPos(m_playicon, 193, 12, 22, 15);
    CPosUtil::setPos(m_playnum, 220, 4, 62, 29);
    // The title spans 186 to 217 in a height of 225, and 15 to 273 in a width of 289.
    CPosUtil::setPos(m_title, 15, PictureHeight + 6, 258, 31);
}

} // namespace coursehome
