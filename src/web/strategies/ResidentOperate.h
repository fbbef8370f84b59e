#pragma once

// The base of the resident pages' strategies. They share one set of command rows and differ in which of them
// they answer, and in what order; the table of CBaseOperate plays no part. An event that leads to another
// screen takes the page out of sight with its own screen.

#include "web/resident/CStaticPage.h"
#include "web/resident/CStaticWBCtrl.h"
#include "web/strategies/CBaseOperate.h"

namespace web {

class ResidentOperate : public CBaseOperate {
public:
    void doAPI(const QString& command) final;

protected:
    using Keys = std::vector<const char*>;

    // Of the keys that a command holds, the first in this list acts.
    ResidentOperate(CStaticWBCtrl& controller, Keys keys) : ctrl(controller), m_keys(std::move(keys)) {}

    // Runs the shared row of a key. A strategy with rows of its own deals with those first.
    virtual void answer(const QString& key, const PageCommand& command);

    void raise(const QString& event, const QVariantMap& data = {}) const;

    template <class Bar>
    static Bar& barOf(const CStaticWBCtrl& ctrl) {
        return *ctrl.view->getItem<Bar>(Bar::Name);
    }

    // What a page with a tab bar on top shows before it is ready.
    static void showBars(CStaticWBCtrl& ctrl, IItem& topBar, CStaticPage::Tab tab);

    // The layouts: between a top bar and the tab bar, above the tab bar, and down to the stage's lower edge.
    void placeBetweenBars(IItem& topBar, CStaticPage::Tab tab);
    void placeAboveTabBar(int top, CStaticPage::Tab tab);
    void placeFrom(int top, int bottomMargin = 0) const;

    CStaticWBCtrl& ctrl;

private:
    const Keys m_keys;
};

} // namespace web
