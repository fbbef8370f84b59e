/*
 * Centres the sticker's picture on the unit once it has arrived, then puts it at the corner that
 * was waiting for it.
 */
#include "heartwords/units/CTouchUnit.h"

#include "heartwords/showcase/Pictures.h"
#include "heartwords/templates/XyElement.h"
#include "toolkit/controls/MyImageEx.h"

namespace heartwords {

CTouchUnit::CTouchUnit(std::shared_ptr<media::CLDImage> view)
    : TouchUnit(view, lockmanage), ob(std::move(view)), m_o_pt(NoPlace, NoPlace) {
    ob->addEventListener(media::CLDImage::ExchangeImage, this, &CTouchUnit::onPictureArrived);
}

QSize CTouchUnit::pictureSize() const {
    return ob->getImage()->localBounds().size().toSize();
}

void CTouchUnit::clearPicture() {
    releasePicture(*ob);
}

void CTouchUnit::onPictureArrived() {
    // Halves are whole numbers here as in placeCorner(): a width of 101 gives 50 in both, so the
    // left edge lands exactly on the corner's x.
    const QPoint centre(pictureSize().width() / 2, pictureSize().height() / 2);
    ob->setPivotX(centre.x());
    ob->setPivotY(centre.y());
    // The exchange uses the corner up, so a later picture without a new setpoint() leaves the unit
    // in place.
    if (m_o_pt.x() != NoPlace && m_o_pt.y() != NoPlace)
        placeCorner(std::exchange(m_o_pt, {NoPlace, NoPlace}));
    fitFrame();
}

void CTouchUnit::clean() {
    // Mirroring sits in the picture's own scale, which resetting the unit's scale would not undo.
    ob->setScale(1);
    setScale(1);
    setRotation(0);
}

} // namespace heartwords
