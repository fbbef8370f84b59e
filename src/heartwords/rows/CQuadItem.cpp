/*
 * Builds four tappable swatches once and then recolours, frames or hides them for each set of
 * colours.
 */
#include "heartwords/rows/CQuadItem.h"

#include "heartwords/rows/CQuadElement.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {
namespace {

constexpr int Height = 140;
// A gap of 10 is left between swatches, and the fourth ends at 3 * 120 + 110 = 470, within the
// row's 493.
constexpr int Pitch = 120;
constexpr int Side = 110;
constexpr quint32 White = 0xFFFFFF;

} // namespace

CQuadItem::CQuadItem() : PickerRow({ContentWidth, Height}) {
    for (int column = 0; column < Columns; ++column) {
        m_swatches[column] = add<CQuadElement>();
        toolkit::CPosUtil::setPos(m_swatches[column], column * Pitch, 0, Side, Side);
        addTapTarget(*m_swatches[column], column);
    }
}

void CQuadItem::setEntries(std::span<const quint32> colors) {
    for (size_t column = 0; column < m_swatches.size(); ++column) {
        CQuadElement& swatch = *m_swatches[column];
        // With two colours, columns 2 and 3 are hidden and skipped, so colors is not read past its
        // end.
        swatch.setVisible(column < colors.size());
        if (!swatch.visible())
            continue;
        swatch.setColor(colors[column]);

        // White would not show on the white list.
        colors[column] == White ? swatch.setkuang() : swatch.clear();
    }
}

void CQuadItem::onCreate() {
    for (const auto& swatch : m_swatches)
        fadeIn(*swatch);
}

} // namespace heartwords
