#pragma once

// The learning achievements in the 640-wide design: the periods, the gauge of the chosen one and two
// recommendations. It is left by "back", "onesound" {id} and "babyedit".

#include "legacy/common/Parts.h"
#include "toolkit/screens/CMControl7.h"

namespace legacy {

class CAchieveKuang;
class CDateTab;
class CLabelLine;
class CViewTable;

class SSAchievement : public toolkit::CMControl7 {
public:
    SSAchievement();

    // Marks a period in the strip, and leaves the gauge alone.
    void setindex(int n);

    void draw() override;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void layoutScrollBars() override { placeScrollBar(91, 6); }
    void onVertScrollChanged() override;

private:
    void buildContent();
    void refresh();
    void showPeriod();
    void showRecommendations();
    void onMore();

    ImagePtr m_titlePicture;
    ButtonPtr m_back;
    std::shared_ptr<CDateTab> m_periods;
    std::shared_ptr<CAchieveKuang> m_gauge;
    std::shared_ptr<CLabelLine> m_section;
    std::shared_ptr<CViewTable> m_table;
};

} // namespace legacy
