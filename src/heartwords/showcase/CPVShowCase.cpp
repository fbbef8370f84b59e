/*
 * Puts the preview's sticker at its element's place whenever the view exchanges its picture;
 * without a sticker nothing moves.
 */
#include "heartwords/showcase/CPVShowCase.h"

#include "media/pictures/CLDImage.h"

namespace heartwords {

void CPVShowCase::init() {
    CShowBase::init();
    m_sprite->addEventListener(media::CLDImage::ExchangeImage, this, &CPVShowCase::placeSticker);
}

void CPVShowCase::placeSticker() {
    if (m_card.sp)
        m_sprite->setPosition(m_card.sp->x, m_card.sp->y);
}

} // namespace heartwords
