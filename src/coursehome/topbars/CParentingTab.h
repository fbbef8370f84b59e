#pragma once

// The strip of parenting categories. The selected tab is larger, coloured and underlined, and slides towards
// the middle. A tap bubbles "saux_selectedChanged" with the tab's index. For new names, clean() and create().

#include "toolkit/tabs/CHListBase.h"

namespace toolkit {
class MyLabelEx;
}

namespace coursehome {

class CParentingTab : public toolkit::tabs::CHListBase {
public:
    CParentingTab();

    // An index outside the tabs is ignored.
    void setNindex(int index) override;

    void draw() override;

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    void onClick(platform::TouchEvent& event) override;

private:
    void showNames();
    toolkit::MyLabelEx& label(size_t index) const;

    const std::shared_ptr<platform::Quad> m_underline;
};

} // namespace coursehome
