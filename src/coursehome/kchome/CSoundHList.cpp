/*
 * Keeps one pooled tile for each subject of the home model. updateNV() refreshes the tiles in
 * place while their number fits, and otherwise returns them to the pool and lays out a new row.
 */
#include "coursehome/kchome/CSoundHList.h"

#include "coursehome/kchome/CSoundItem.h"
#include "model/home/CKCHomeData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

namespace {

constexpr int Width = 640;
constexpr int FirstTileX = 36;
constexpr int TileGap = 20;

} // namespace

CSoundHList::CSoundHList() : CHListBase(Width, 187) {
    setMask(platform::Mask::rectangle({{0, 0}, QSizeF(Width, Height) * toolkit::CPosUtil::mainscale}));
}

void CSoundHList::onCreate() {
    updateNV(true);
}

void CSoundHList::onClean() {
    releaseTiles();
    m_nindex = 0;
}

void CSoundHList::updateNV(bool invalid) {
    const auto& subjects = shell::CGlobalData::g_kchome->asubbjectarea;
    if (!m_bcreate)
        return;

    // Equal counts let tile i take subject i, with no change to positions or total width.
    if (!invalid && subjects.size() == m_tiles.size()) {
        for (size_t i = 0; i < subjects.size(); ++i) {
            m_tiles[i]->setData(subjects[i]);
            m_tiles[i]->update();
        }
        return;
    }

    releaseTiles();
    int x = FirstTileX;
    for (const auto& subject : subjects) {
        m_tiles.push_back(CMSoundItem::instance().getKuang());
        m_tiles.back()->setData(subject);
        addItem(m_tiles.back(), QRectF(x, 19, CSoundItem::getwidth(), 220));
        x += CSoundItem::getwidth() + TileGap;
    }
    // Two tiles of 152 give 36 + 2 * 172 = 380, which includes the gap after the last one.
    m_maxwidth = x;
    layout();
}

void CSoundHList::releaseTiles() {
    // Tiles leave the list before the pool may hand them out again.
    removeAllItems();
    CMSoundItem::instance().recycle(m_tiles);
}

} // namespace coursehome
