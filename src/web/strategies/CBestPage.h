#pragma once

// The strategy of the selected courses, the tab "精品".

#include "web/strategies/CoursePage.h"

namespace web {

class CBestPage : public CoursePage {
public:
    explicit CBestPage(CStaticWBCtrl& controller);

    static void configlayout(CStaticWBCtrl& ctrl);

private:
    void answer(const QString& key, const PageCommand& command) override;
};

} // namespace web
