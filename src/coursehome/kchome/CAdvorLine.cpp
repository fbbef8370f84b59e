/*
 * Shows one advert's picture inside a rounded outline and hands a tap on it to the type router.
 * setData() runs a full clean() and create() cycle, in which onCreate() loads the picture and
 * onClean() hides it and lets go of the advert. A banner that is built without an advert keeps its
 * picture hidden but still takes up a little height.
 */
#include "coursehome/kchome/CAdvorLine.h"

#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/adverts/CADVdata.h"
#include "platform/display/Image.h"
#include "shell/navigation/CTypeHandle.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursehome {

namespace {

constexpr int PictureLeft = 23;
constexpr int PictureWidth = 592;
constexpr int PictureHeight = 120;
constexpr int EmptyHeight = 16;

// In live units.
constexpr double OutlineRadius = 30;

// In the picture's own pixels.
constexpr double CornerRadius = 10;

} // namespace

CAdvorLine::CAdvorLine()
    : m_picture(add<media::CLDImage>(PictureWidth, PictureHeight, 0xFFFFFF, false, defaultmask)) {
    // As round as the carousel above, whatever the picture's resolution and also while it loads.
    const double scale = toolkit::CPosUtil::mainscale;
    const QRectF outline(QPointF(PictureLeft, 0) * scale,
                         QSizeF(PictureWidth - 1, PictureHeight - 1) * scale);
    setMask(platform::Mask::roundedRectangle(outline, OutlineRadius));

    m_picture->setVisible(false);
    m_picture->addEventListener(platform::TouchEvent::Type, this, &CAdvorLine::onTouch);
}

void CAdvorLine::setData(std::shared_ptr<model::CADVdata> advert) {
    // The order matters: clean() resets m_data, so an advert stored before it would be lost.
    clean();
    m_data = std::move(advert);
    create();
}

int CAdvorLine::viewheight() const {
    // Gives 0 before the banner is built, then 120 with an advert and 16 without one.
    if (!m_bcreate)
        return 0;
    return m_data ? PictureHeight : EmptyHeight;
}

void CAdvorLine::onCreate() {
    if (!m_data)
        return;
    m_picture->loadres(m_data->pic, media::CLoadFile::saveName("banner"));
    toolkit::CPosUtil::setPos(m_picture, PictureLeft, 0, PictureWidth, PictureHeight);
    m_picture->setVisible(true);
}

void CAdvorLine::onClean() {
    m_picture->clean();
    m_picture->setVisible(false);
    m_data.reset();
}

QImage CAdvorLine::defaultmask(const QImage& picture) {
    // The picture is drawn through a mask into a bitmap at scale 1, so the copy keeps the source's
    // size in pixels.
    const auto canvas = std::make_shared<platform::Container>();
    canvas->add<platform::Image>(platform::Texture::fromImage(picture))
        ->setMask(platform::Mask::roundedRectangle(picture.rect(), CornerRadius));
    return canvas->drawToBitmap(1, QRectF(picture.rect()));
}

void CAdvorLine::onTouch(platform::TouchEvent& event) {
    // The advert is checked first because tocidata() is called on it for the route.
    if (m_data && toolkit::isTap(event, m_picture.get()))
        shell::CTypeHandle::doType(*this, sockets::CSKCount::TYPE_COLUMNHOME, m_data->tocidata());
}

} // namespace coursehome
