#pragma once

// The strip of the achievement screen's periods. It has room for two, and shows none when there are more. A
// tap on one bubbles "saux_selectedChanged" with its index.

#include "legacy/common/Parts.h"
#include "toolkit/views/UScreen.h"

#include <array>

namespace legacy {

class CDateTab : public toolkit::UScreen {
public:
    // Setting it raises nothing.
    int nindex() const { return m_nindex; }
    void setnindex(int index);

private:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    void onTouch(platform::TouchEvent& event);
    void underline(int label, double y, double height);

    std::array<LabelPtr, 2> m_labels;
    QuadPtr m_underline;
    int m_shown = 0;
    int m_nindex = 0;
};

} // namespace legacy
