#pragma once

// The sideways row of text colours. A tap bubbles "saux_selectedChanged" with the field "color".

#include "platform/clock/Timer.h"
#include "toolkit/lists/CHListBase.h"

namespace heartwords {

class CFCSelect;

class CFColorList : public toolkit::lists::CHListBase {
public:
    using Colors = std::vector<quint32>;

    // In base units.
    CFColorList(int w, int h);

    const Colors& data() const { return m_arcolor; }
    void setData(Colors colors);

    // Unselects every swatch; the tapped one then selects itself.
    void setNindex(int index) override;

private:
    void onCreate() override;
    void onClean() override;
    void updateNV();
    void releaseSwatches();
    void onSwatchClick(platform::Event& event);

    Colors m_arcolor;
    std::vector<std::shared_ptr<CFCSelect>> m_swatches;
    platform::Timer m_relayout{this};
};

} // namespace heartwords
