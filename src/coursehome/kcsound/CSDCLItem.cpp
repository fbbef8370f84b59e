/*
 * Shows one album as a rounded tile with a square picture and a shortened title below it. The
 * album may be set before the tile is created, since update() does nothing until then and creation
 * calls it again.
 */
#include "coursehome/kcsound/CSDCLItem.h"

#include "baselib/text/CStrUtil.h"
#include "coursehome/common/Effects.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/catalogues/CGSoundData.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Quad.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursehome {

using toolkit::CPosUtil;

namespace {

constexpr int Width = 190;
constexpr int Height = 237;
constexpr int CornerRadius = 20;
constexpr int TitleLength = 5;

} // namespace

// The clip is made once and shared by the tiles.
CSDCLItem::CSDCLItem() {
    // A little inside the picture, which stops a unit short of its view.
    static const auto clip = roundedClip({Width - 1, Height}, CornerRadius);
    setMask(clip);

    CPosUtil::setPos(add<platform::Quad>(1, 1), 0, 0, Width, Height);
    m_picture = add<media::CLDImage>(Width, Width, 0xFFF3EF, true);
    m_picture->addEventListener(platform::TouchEvent::Type, this, &CSDCLItem::onTouch);
    m_title = add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFORMAT_20());
    m_title->setColor(0x595757);
}

void CSDCLItem::update() {
    if (!m_bcreate || !m_album)
        return;
    // Comparing addresses spares a reload when a row is bound again to an album with the same
    // picture.
    if (m_picture->url() != m_album->pic)
        m_picture->loadres(m_album->pic, media::CLoadFile::saveName("tdsound"));
    m_title->setText(baselib::CStrUtil::getEllipsisLast(m_album->title, TitleLength));
    draw();
}

void CSDCLItem::onClean() {
    m_picture->clean();
    m_title->clean();
}

// The picture takes the top 190 of the 237 units, and the title starts at 196.
void CSDCLItem::draw() {
    CPosUtil::setPos(m_picture, 0, 0, Width, Width);
    CPosUtil::setPos(m_title, 22, 196, 148, 30);
}

void CSDCLItem::onTouch(platform::TouchEvent& event) {
    // The album is checked because the last row may have tiles without one.
    if (m_bcreate && m_album && !beditmode && toolkit::isTap(event, m_picture.get()))
        bubble("onesound", {{"id", m_album->typeID}});
}

} // namespace coursehome
