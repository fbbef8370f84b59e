#pragma once

// The strategy of the age-group courses, the tab "看看". Here "fnkc:" opens a video course.

#include "web/strategies/CoursePage.h"

namespace web {

class CFamilyPage : public CoursePage {
public:
    explicit CFamilyPage(CStaticWBCtrl& controller);

    static void configlayout(CStaticWBCtrl& ctrl);

private:
    void answer(const QString& key, const PageCommand& command) override;
};

} // namespace web
