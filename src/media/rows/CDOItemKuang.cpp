/*
 * Adds a veil and a play icon to the item cell, and lets the icon's visibility decide whether taps
 * count.
 */
#include "media/rows/CDOItemKuang.h"

#include "model/items/CCBaseData.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

using toolkit::CPosUtil;

void CDOItemKuang::onInitialize() {
    CDLItemKuang::onInitialize();
    // Placed in the picture frame, after the picture, so it lies above it and is clipped to the
    // same round corners.
    m_veil = pictureFrame().add<platform::Quad>(1, 1, 0x000000);
    m_veil->setAlpha(0.5);
    CPosUtil::setPos(m_veil, 0, 0, PictureWidth + 1, PictureHeight + 1);
    m_play = add<toolkit::MyImageEx>();
    // Touches must pass through the icon to the picture beneath, where the base class listens for
    // them.
    m_play->setTouchable(false);
}

void CDOItemKuang::onCreate() {
    constexpr int IconSide = 60;
    CDLItemKuang::onCreate();
    m_play->setTexture(shell::CQApp::texture(m_data && m_data->isVideo() ? "playicon01" : "soundicon01"));
    // Centred on the picture: (290 - 60) / 2 = 115 across and (180 - 60) / 2 = 60 down.
    CPosUtil::setPos(m_play, (PictureWidth - IconSide) / 2, (PictureHeight - IconSide) / 2, IconSide,
                     IconSide);
}

void CDOItemKuang::onClean() {
    CDLItemKuang::onClean();
    m_play->clean();
}

void CDOItemKuang::setPhotomask(bool shown) {
    m_veil->setVisible(shown);
}

void CDOItemKuang::setTdqdVisable(bool hidden) {
    m_play->setVisible(!hidden);
}

bool CDOItemKuang::acceptsTaps() const {
    return m_play->visible();
}

} // namespace media
