#pragma once

// The learning achievement: the baby's latest day on a gauge and in figures, and what was played lately.

#include "personal/achieve/CAchieveKuang_big.h"
#include "personal/common/PersonalScreen.h"

namespace coursehome {
class CBottomPage;
}

namespace personal {

class CDrawTimer;
class CViewTable_big;

class SSAchievement_big : public PersonalScreen {
public:
    // Redraws from the achievement model, if that has changed and the screen shows.
    void update();

    const platform::PropertyTable& properties() const override;

private:
    friend class CAchieveKuang_big;

    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    void showList();
    void openAlbum();

    ButtonPtr _btnback, _btnmore;
    ImagePtr _imgbaby, _photomask, _imgtimer;
    LabelPtr _txbaby, _txpercent, _txlogin, _txvideo, _txsound, _txadddesc;

    CAchieveKuang_big m_card{*this};
    std::shared_ptr<CDrawTimer> m_gauge;
    std::shared_ptr<CViewTable_big> m_list;
    std::shared_ptr<coursehome::CBottomPage> m_pageEnd;
};

} // namespace personal
