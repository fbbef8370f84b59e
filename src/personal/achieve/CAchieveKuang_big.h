#pragma once

// Fills the card ("kuang") of the achievement screen: the day's figures, and the baby's photo and name.

#include "model/user/CAchieveData.h"

#include <memory>

namespace personal {

class CBabyPhotoImage;
class SSAchievement_big;

class CAchieveKuang_big {
public:
    explicit CAchieveKuang_big(SSAchievement_big& screen) : m_screen(screen) {}

    // Puts a new photo into the layout that the screen has just built.
    void init();

    // The day stays from one visit to the next.
    void setdata(const model::CAchieveItem& item);

    void create();
    void clean() { m_created = false; }

private:
    void showBaby();

    SSAchievement_big& m_screen;
    std::shared_ptr<CBabyPhotoImage> m_photo;
    model::CAchieveItem m_day;
    bool m_created = false;
};

} // namespace personal
