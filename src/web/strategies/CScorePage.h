#pragma once

// The strategy of the points page. It keeps the bar's tab and the page's section in step.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CScorePage : public ResidentOperate {
public:
    explicit CScorePage(CStaticWBCtrl& controller);

    static void configlayout(CStaticWBCtrl& ctrl);
    void dolayout() override;
    void doclean() override;

    // Whatever the notice, the page has gone to its selected goods.
    void dohandle(const QString& command) override;

private:
    void answer(const QString& key, const PageCommand& command) override;
    void showSectionOfTab() const;
    void onPageReady();
    void onTab(platform::Event& event);
    void onMenu();
    void onCart();

    bool m_laidOut = false;
};

} // namespace web
