#pragma once

// The strategy of the community page, under the tabs that lead to the heart words and the news square.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CLivePage : public ResidentOperate {
public:
    explicit CLivePage(CStaticWBCtrl& controller);

    static void configlayout(CStaticWBCtrl& ctrl);
    void dolayout() override;
    void doclean() override;

private:
    void onPublish();
    void onTab(platform::Event& event);
};

} // namespace web
