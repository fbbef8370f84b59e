/*
 * Shows one catalogue entry as a clipped picture with a frame, a kind icon and a short title, and
 * reports a tap as a bubbling event. onInitialize() makes the children once; onCreate() and
 * onClean() then fill and empty them each time the pooled tile is used. setData() merely stores
 * the entry, and update() has to follow for a built tile to show it.
 */
#include "coursehome/kchome/CSoundItem.h"

#include "baselib/text/CStrUtil.h"
#include "coursehome/common/Effects.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/adverts/CADVdata.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/Lookup.h"
#include "model/constants/CADVMacro.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using model::CADVMacro;
using model::CMacro;
using shell::CGlobalData;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr int PictureSize = 150;
constexpr int TitleLength = 7;
constexpr double CornerRadius = 32;

// Null when the loaded catalogues do not hold the entry's group.
const char* destinationOf(const model::CADVdata& entry) {
    // The type and the lookup must both fit: an album entry whose group is not in the album
    // catalogue falls through to null, and the tap then does nothing.
    if (entry.type_id == CADVMacro::TYPEMMDTZT && CGlobalData::g_kcmmdtdata->searchtypeid(entry.type_f1))
        return "onesound";
    if (entry.type_id == CADVMacro::TYPESBKCZT && model::findCourse(entry.type_f1))
        return "onevideo";
    return nullptr;
}

} // namespace

void CSoundItem::onInitialize() {
    // One mask serves all tiles; it is made with the scale in force when the first tile is
    // initialized.
    static const auto clip = roundedClip({PictureSize, PictureSize}, CornerRadius);
    const auto holder = add<platform::Container>();
    holder->setMask(clip);
    m_picture = holder->add<media::CLDImage>(PictureSize, PictureSize, 0xFFFFFF, true);
    m_picture->addEventListener(platform::TouchEvent::Type, this, &CSoundItem::onTouch);

    m_frame = add<toolkit::MyImageEx>();
    // Frame, kind icon and title let touches pass, because the tap listener sits on the picture
    // beneath them.
    m_frame->setTouchable(false);
    m_kindIcon = add<toolkit::MyImageEx>();
    m_kindIcon->setTouchable(false);
    m_title = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20());
    m_title->setTouchable(false);

    // The strip can be dragged from anywhere on the tile and from the gap beside it.
    const auto grip = std::make_shared<platform::Quad>(1, 1);
    grip->setAlpha(0);
    // The grip is 152 + 20 = 172 wide and starts at -10, which is the distance from tile to tile
    // in the strip, so neighbouring grips meet in the middle of the gap.
    CPosUtil::setPos(grip, -10, 0, getwidth() + 20, 190);
    addChildAt(grip, 0);
}

void CSoundItem::onCreate() {
    m_frame->setTexture(CQApp::texture(CMacro::BABYUI_PAGE_SOUND_ITEM));
    update();
    fadeIn(*m_picture);
}

void CSoundItem::update() {
    if (!m_bcreate || !m_data)
        return;
    // An in-place update often brings the same address, and then the loaded picture stays.
    if (m_picture->url() != m_data->pic)
        m_picture->loadres(m_data->pic, media::CLoadFile::saveName("picsubject"));
    sid = m_data->id;
    const bool album = m_data->type_id == CADVMacro::TYPEMMDTZT;
    m_kindIcon->setTexture(CQApp::texture(album ? CMacro::BABYUI_QZ_SD : CMacro::BABYUI_QZ_TV));
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_data->title, TitleLength));
    draw();
}

void CSoundItem::onClean() {
    m_picture->clean();
    m_frame->clean();
    m_kindIcon->clean();
    m_title->clean();
}

void CSoundItem::draw() {
    CPosUtil::setPos(m_picture, 0, 0, PictureSize, PictureSize);
    // The frame runs from -1 to 151 and so stands out one unit around the picture of 150.
    CPosUtil::setPos(m_frame, -1, -1, getwidth(), getwidth());
    CPosUtil::setPos(m_kindIcon, 108, 9, 32, 32);
    // A width of 200 from -25 centres the title's box on 75, the middle of the picture.
    CPosUtil::setPos(m_title, -25, 157, 200, 30);
}

void CSoundItem::onTouch(platform::TouchEvent& event) {
    // completes() comes first so that it sees every touch event and records where each touch
    // began, even when the tile has no entry.
    if (!m_tap.completes(event, m_picture.get()) || !m_bcreate || !m_data)
        return;
    // An entry without a destination is neither counted nor announced.
    if (const char* destination = destinationOf(*m_data)) {
        CGlobalData::g_skcount->send(CADVMacro::TYPEHOME_MULU, m_data->type_f1, "0");
        bubble(destination, {{"id", m_data->type_f1}});
    }
}

} // namespace coursehome
