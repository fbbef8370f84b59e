#pragma once

// One swatch of the text colour palette: a disc, or a ring around a dot while it is selected. A tap bubbles
// "saux_uiClick".

#include "heartwords/fontcolor/CFCTextrue.h"
#include "toolkit/lists/CHListBase.h"
#include "toolkit/views/ItemPool.h"

namespace toolkit {
class MyImageEx;
}

namespace heartwords {

class CFCSelect : public toolkit::lists::ListItem {
public:
    // In base units.
    static constexpr int Side = 44;

    CFCSelect();

    // Takes a colour, unselected.
    void setData(quint32 color);

    bool select() const { return m_select; }
    void setSelect(bool selected);

private:
    void onCreate() override;
    void onClean() override;
    void onTouch(platform::TouchEvent& event);
    void showPressed(bool pressed);

    std::shared_ptr<toolkit::MyImageEx> m_upicon;
    std::shared_ptr<toolkit::MyImageEx> m_downicon;
    std::shared_ptr<toolkit::MyImageEx> m_downcenter;
    CFCTextrue m_fctexture;
    bool m_select = false;
};

using CMFCItem = toolkit::ItemPool<CFCSelect>;

} // namespace heartwords
