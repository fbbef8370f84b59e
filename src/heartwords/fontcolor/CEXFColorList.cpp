/*
 * Lays out a half-transparent black strip with an icon and the colour palette side by side, and
 * passes creation, cleaning and data on to the palette. Positions are fixed, and create applies
 * them after the icon has its texture.
 */
#include "heartwords/fontcolor/CEXFColorList.h"

#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

using toolkit::CPosUtil;

namespace {

constexpr int Width = 640;
constexpr int Height = 61;
// The icon spans 24 to 66, so the palette starts 11 units after it and gets the remaining 640 - 77
// = 563.
constexpr int PaletteLeft = 77;

} // namespace

CEXFColorList::CEXFColorList()
    : m_quad(add<platform::Quad>(1, 1, 0x000000)), m_txImage(add<toolkit::MyImageEx>()),
      m_colorlist(add<CFColorList>(Width - PaletteLeft, Height)) {
    m_quad->setAlpha(0.5);
}

void CEXFColorList::create() {
    m_colorlist->create();
    m_txImage->setTexture(shell::CQApp::texture("xinyuicon01"));
    draw();
}

void CEXFColorList::clean() {
    m_colorlist->clean();
    m_txImage->clean();
}

void CEXFColorList::draw() {
    CPosUtil::setPos(m_quad, 0, 0, Width, Height);
    CPosUtil::setPos(m_txImage, 24, 9, 42, 42);
    CPosUtil::setPos(m_colorlist, PaletteLeft, 0, Width - PaletteLeft, Height);
}

} // namespace heartwords
