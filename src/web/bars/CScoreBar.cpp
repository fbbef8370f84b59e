/*
 * Adds two picture buttons to a three-tab bar and reports a tapped tab by its section's number.
 * onClick() cancels the tap's event and moves the selection itself.
 */
#include "web/bars/CScoreBar.h"

#include "toolkit/events/MyEventTypes.h"
#include "web/bars/BarButton.h"

namespace web {

namespace events = toolkit::MyEventTypes;

CScoreBar::CScoreBar()
    : ResidentTabBar(0), m_btncart(add<BarButton>(events::UI_CLICK, QRect(581, 0, 35, 36))),
      m_btnmenu(add<BarButton>(events::CHARTS_SHOW_TOOLTIP, QRect(30, 0, 35, 36))) {
    m_aname = QStringList{"全积分", "宝盒", "优选"};
}

void CScoreBar::onInitialize() {
    CLiveTop::onInitialize();
    setTabActive(m_npos, true);
}

void CScoreBar::onCreate() {
    CLiveTop::onCreate();
    m_btncart->showPicture("mallicon06");
    m_btnmenu->showPicture("youxu");
}

void CScoreBar::onClean() {
    CLiveTop::onClean();
    m_btncart->clean();
    m_btnmenu->clean();
}

void CScoreBar::doshow() {
    // Passes on the button's own visibility, so this can hide it on another tab but does not undo
    // an earlier menuvisible(false).
    menuvisible(m_btnmenu->visible());
    ResidentTabBar::doshow();
}

void CScoreBar::menuvisible(bool show) {
    m_btnmenu->setVisible(show && nindex() == SelectedGoodsTab);
}

void CScoreBar::onClick(platform::Event& event) {
    const int tab = tabOf(event);
    if (tab < 0)
        return;
    event.setField("cancel", true);
    // Must come before menuvisible(), which reads the new index.
    setNindex(tab);
    menuvisible(true);
    // Tab and number differ: tab 1 sends 2, and tab 2 sends 1.
    bubble(events::STATUS_CHANGED, {{"data", Sections[tab].number}});
}

QPointF CScoreBar::tabPosition(int index) const {
    return {133.0 + 120 * index, 0};
}

} // namespace web
