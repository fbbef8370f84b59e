/*
 * Presents one item as a card with a picture, play count and title, and turns taps on the picture
 * into events that carry the item's id. setdata only stores the item; creating the tile fills the
 * controls, registers it as a view of the item and fades the picture in. Cleaning undoes the
 * registration and hides the tile but keeps the item, so the same tile can be created again. Taps
 * run from onPictureTouch through onPlay, which tells single from double, to raise.
 */
#include "coursepages/cells/ItemTile.h"

#include "baselib/text/CStrUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/items/CCBaseData.h"
#include "platform/clock/Clock.h"
#include "platform/display/Mask.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

using baselib::CTweenUtil;
using toolkit::CPosUtil;

namespace {

constexpr double CornerRadius = 20;
constexpr quint32 PlaceholderColor = 0xFFF3EF;
constexpr int TitleLimit = 12;
constexpr int FadeTime = 1000;
constexpr qint64 DoubleTapTime = 500;

// Built at the first call and then shared by all tiles, so it keeps the scale that held at that
// moment.
const std::shared_ptr<platform::Mask>& cardShape() {
    // A little inside the picture, which stops a unit short of its view.
    static const auto shape = platform::Mask::roundedRectangle(
        {0, 0, (ItemTile::Width - 2) * CPosUtil::mainscale, ItemTile::Height * CPosUtil::mainscale},
        CornerRadius * CPosUtil::mainscale);
    return shape;
}

} // namespace

ItemTile::ItemTile(const char* cacheKind) : m_cacheKind(cacheKind) {
    CPosUtil::setPos(add<platform::Quad>(1, 1), 0, 0, Width, Height);
    m_pic = add<media::CLDImage>(506, 315, PlaceholderColor, true);
    m_topbar = add<toolkit::MyImageEx>();
    m_playicon = add<toolkit::MyImageEx>();
    m_playnum = add<toolkit::MyLabelEx>(0, 0, "", model::CFMacro::TEXTFORMAT_20());
    m_title = add<toolkit::MyLabelEx>(0, 0, "", model::CFMacro::TEXTFORMAT_20());
    m_playnum->setColor(0xFFFFFF);
    m_playnum->setHorizontalAlign(platform::Align::Start);
    m_playnum->setAutoScale(true);
    m_title->setHorizontalAlign(platform::Align::Start);
    m_title->setWordWrap(false);
    // These lie over the picture and must not take its taps.
    m_topbar->setTouchable(false);
    m_playicon->setTouchable(false);
    m_playnum->setTouchable(false);
    setMask(cardShape());
}

void ItemTile::setdata(model::ItemPtr item) {
    // The old item must let go of this tile before the pointer is replaced, or it would keep a
    // view that now shows something else. The new item gets its view in onCreate.
    if (m_data)
        m_data->removeview(this);
    m_data = std::move(item);
}

void ItemTile::onCreate() {
    // Without an item nothing is loaded and the tile isn't made visible.
    if (!m_data)
        return;
    m_pic->loadres(m_data->pic_small, media::CLoadFile::saveName(m_cacheKind));
    m_pic->addEventListener(platform::TouchEvent::Type, this, &ItemTile::onPictureTouch);
    m_topbar->setTexture(shell::CQApp::texture("sdtop"));
    m_playicon->setTexture(shell::CQApp::texture("playicon06"));
    m_playnum->setText(m_data->pNum);
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_data->title, TitleLimit));
    // Paired with the removeview calls in onClean and setdata.
    m_data->pushview(this);
    draw();

    // A fade left from an earlier create would go on writing alpha against the new one, so it is
    // removed before the picture is made transparent.
    CTweenUtil::removeTween(m_pic.get(), false);
    m_pic->setAlpha(0);
    CTweenUtil::to(m_pic.get(), FadeTime, {{"alpha", 1}});
    setVisible(true);
}

void ItemTile::onClean() {
    m_pic->clean();
    m_pic->removeEventListenersOf(this);
    m_topbar->clean();
    m_playicon->clean();
    m_playnum->clean();
    m_title->clean();
    if (m_data)
        m_data->removeview(this);
    setVisible(false);
}

void ItemTile::dataupdate() {
    // Only the play count is refreshed; a tile that isn't created picks up the current number in
    // onCreate.
    if (bcreate() && m_data)
        m_playnum->setText(m_data->pNum);
}

void ItemTile::draw() {
    CPosUtil::setPos(m_pic, 0, 0, Width, PictureHeight);
    CPosUtil::setPos(m_topbar, 0, 0, Width, 41);
    CPosUtil::setPos(m_playicon, 191, 12, 22, 15);
    CPosUtil::setPos(m_playnum, 219, 5, 62, 28);
    CPosUtil::setPos(m_title, 15, PictureHeight, 258, Height - PictureHeight - 2);
}

void ItemTile::onPictureTouch(platform::TouchEvent& event) {
    if (m_data && toolkit::isTap(event, m_pic.get()))
        onPlay();
}

void ItemTile::onPlay() {
    const qint64 now = platform::Clock::now();
    // The first tap is announced at once, without waiting for a second, so a double tap raises
    // ITEM_SELECTED and then DOUBLE_CLICK. A double tap doesn't move the stored time: taps at
    // 1000, 1300, 1450 and 1600 count as single, double, double and single, because 1600 - 1000 is
    // no longer below 500.
    if (m_lastSingleTap && now - *m_lastSingleTap < DoubleTapTime) {
        raise(toolkit::MyEventTypes::DOUBLE_CLICK);
        return;
    }
    m_lastSingleTap = now;
    raise(toolkit::MyEventTypes::ITEM_SELECTED);
}

// Needs an item, since it reads the id unchecked; onPictureTouch and the play mark's handler in
// EpisodeCell both test for one before they get here.
void ItemTile::raise(const char* type) {
    bubble(type, {{"id", m_data->id}});
}

} // namespace coursepages
