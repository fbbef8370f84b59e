/*
 * Keeps a row of pooled swatches in step with a list of colours and reports the tapped colour.
 * updateNV rebuilds the whole row, on creation and when setData brings different colours to a
 * created list. On a tap the row clears every selection first, then bubbles the colour; the swatch
 * selects itself after that.
 */
#include "heartwords/fontcolor/CFColorList.h"

#include "heartwords/fontcolor/CFCSelect.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {
namespace {

constexpr quint32 TextColors[] = {
    0x231915, 0xFFFFFF, 0x7F7F7F, 0xCCCCCC, 0xF9E2EF, 0xEC66A2, 0xE9437E, 0xB73339, 0xEC6F49, 0xF8D948,
    0xF8D572, 0xFDF5BD, 0xFFFF55, 0xBAFE4E, 0x6F8D6E, 0x3A882F, 0xC5D2B4, 0x77CEB6, 0xD1EAFC, 0x96D5FB,
    0x69B5F9, 0x3678D7, 0x8FABD6, 0x444CC4, 0xDFD3FC, 0x8873F7, 0x8B84B3, 0xBF6BF7, 0x803298, 0x350563};

constexpr int Gap = 15;
constexpr QRectF FirstSwatch{36, 19, CFCSelect::Side, 92};
constexpr int RelayoutDelay = 50;

} // namespace

CFColorList::CFColorList(int w, int h)
    : CHListBase(w, h, NoBackground, Gap), m_arcolor(std::begin(TextColors), std::end(TextColors)) {
    const double scale = toolkit::CPosUtil::scalex;
    m_contain->setMask(platform::Mask::rectangle({0, 0, w * scale, h * scale}));
}

void CFColorList::setData(Colors colors) {
    if (colors == m_arcolor)
        return;
    m_arcolor = std::move(colors);
    if (bcreate())
        updateNV();
}

void CFColorList::setNindex(int index) {
    m_nindex = index;
    for (const auto& swatch : m_swatches)
        swatch->setSelect(false);
}

void CFColorList::onCreate() {
    updateNV();
    m_relayout.start(RelayoutDelay, [this] { layout(); });
}

void CFColorList::onClean() {
    releaseSwatches();
    m_nindex = 0;
}

void CFColorList::updateNV() {
    releaseSwatches();
    QRectF place = FirstSwatch;
    for (const quint32 color : m_arcolor) {
        const auto swatch = m_swatches.emplace_back(CMFCItem::instance().getKuang());
        swatch->setData(color);
        swatch->addEventListener(toolkit::MyEventTypes::UI_CLICK, this, &CFColorList::onSwatchClick);
        addItem(swatch, place);
        // Each swatch starts 44 + 15 = 59 after the one before: 36, 95, 154.
        place.translate(CFCSelect::Side + Gap, 0);
    }
    // Thirty colours give 36 + 30 × 59 = 1806, which includes the gap after the last swatch.
    m_maxwidth = static_cast<int>(place.x());
    layout();
}

void CFColorList::releaseSwatches() {
    // Swatches go back to a shared pool, so they must stop reporting here before they are used
    // elsewhere.
    for (const auto& swatch : m_swatches)
        swatch->removeEventListenersOf(this);
    removeAllItems();
    CMFCItem::instance().recycle(m_swatches);
}

void CFColorList::onSwatchClick(platform::Event& event) {
    // Only swatches carry this listener, which makes the cast valid; their nindex has to match the
    // position in m_arcolor.
    setNindex(static_cast<CFCSelect*>(event.target())->nindex);
    bubble(toolkit::MyEventTypes::SELECTED_CHANGED, {{"color", m_arcolor[m_nindex]}});
}

} // namespace heartwords
