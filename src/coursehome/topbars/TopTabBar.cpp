/*
 * Builds one button per picture and keeps the row's selection, labels and dots in step with its
 * own index and the global subject data. Initialising creates the buttons and decides which of
 * them are listened to; each later create marks the selection, refreshes the dots and lays out the
 * row. Positions and the reaction to a tap come from the subclass, which can use tabOf to turn an
 * event back into an index.
 */
#include "coursehome/topbars/TopTabBar.h"

#include "model/constants/CMacro.h"
#include "model/legacy/CSubjectKCData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using shell::CGlobalData;
using shell::CQGlobal;
using toolkit::CPosUtil;
using toolkit::MyEventTypes::SELECTED_CHANGED;

namespace {

constexpr int BandHeight = 119;

} // namespace

TopTabBar::TopTabBar(int npos, QStringList pictures, QStringList names)
    : m_npos(npos), m_apic(std::move(pictures)), m_aname(std::move(names)),
      m_imgbg(add<toolkit::MyImageEx>()) {}

int TopTabBar::top() {
    return CPosUtil::topoffset() + CQGlobal::SYSTEM_BAR;
}

int TopTabBar::bottom() {
    return BandHeight + CPosUtil::offsetval;
}

void TopTabBar::onInitialize() {
    m_imgbg->setTexture(shell::CQApp::texture(model::CMacro::BABYUI_COMMON_TITLE_BK1_XR));
    // The pictures set the number of tabs; one without a matching name gets an empty label.
    for (int i = 0; i < m_apic.size(); ++i) {
        m_aupstate.push_back(add<CPageTopBtn>(m_apic[i], m_aname.value(i)));
        setTabActive(i, i != m_npos);
    }
}

void TopTabBar::onCreate() {
    markSelection();
    for (int i = 0; i < std::ssize(m_aupstate); ++i) {
        m_aupstate[i]->create();
        m_aupstate[i]->setNew(CGlobalData::g_subjectkcdata->isNew(i));
    }
    m_imgbg->setTexture(shell::CQApp::texture(model::CMacro::BABYUI_COMMON_TITLE_BK1_XR));
    draw();
}

void TopTabBar::onClean() {
    for (const auto& tab : m_aupstate)
        tab->clean();
    m_imgbg->clean();
}

void TopTabBar::bgvisible(bool visible) {
    m_imgbg->setVisible(visible);
}

void TopTabBar::update() {
    const model::CSubjectKCData& subjects = *CGlobalData::g_subjectkcdata;
    // All or nothing: with four tabs and three records no tab is touched, which also keeps the
    // loop from reading past the records.
    if (subjects.abtn.size() < m_aupstate.size())
        return;
    for (int i = 0; i < std::ssize(m_aupstate); ++i) {
        m_aupstate[i]->setData(subjects.abtn[i]);
        m_aupstate[i]->setNew(subjects.isNew(i));
    }
}

void TopTabBar::draw() {
    for (int i = 0; i < std::ssize(m_aupstate); ++i) {
        const QPointF position = tabPosition(i);
        CPosUtil::setPos(m_aupstate[i], position.x(), position.y());
        m_aupstate[i]->draw();
    }
    // Shifting the band up by top() makes it start at the screen's upper edge when the bar itself
    // is placed at top().
    CPosUtil::setPos(m_imgbg, 0, -top(), CQGlobal::UI_WIDTH, bottom());
}

int TopTabBar::tabOf(const platform::Event& event) const {
    for (int i = 0; i < std::ssize(m_aupstate); ++i) {
        if (m_aupstate[i].get() == event.target())
            return i;
    }
    return -1;
}

void TopTabBar::setTabActive(int index, bool active) {
    // at() throws for an index outside the tabs, so this may run only once the buttons exist.
    const auto& tab = m_aupstate.at(index);
    tab->setBenable(active);
    if (active)
        tab->addEventListener(SELECTED_CHANGED, this, &TopTabBar::onClick);
    else
        tab->removeEventListener(SELECTED_CHANGED, this, &TopTabBar::onClick);
}

void TopTabBar::markSelection() {
    // An index that matches no tab leaves the whole row unselected.
    for (int i = 0; i < std::ssize(m_aupstate); ++i)
        m_aupstate[i]->setBselect(i == m_nindex);
}

} // namespace coursehome
