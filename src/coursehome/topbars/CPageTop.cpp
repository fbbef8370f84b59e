/*
 * Reports a tap on one of the four tabs as a bubbling event, clears that tab's mark for news and,
 * for all but the first tab, sends a count to the statistics.
 */
#include "coursehome/topbars/CPageTop.h"

#include "model/legacy/CSubjectKCData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/navigation/CTypeHandle.h"
#include "socket/statistics/CSKCount.h"

namespace coursehome {

using shell::CGlobalData;
using sockets::CSKCount;

namespace {

// The order must be that of the labels in the constructor, since tabOf() gives an index that is
// compared with these.
enum Tab { Latest, Watch, Listen, Selected };

} // namespace

CPageTop::CPageTop(int npos)
    : TopTabBar(npos, {"mainicon01", "mainicon03", "mainicon04", "mainicon02"},
                {"最新", "看看", "听听", "精品"}) {}

void CPageTop::setpos(int npos) {
    m_npos = m_nindex = npos;
    markSelection();
    for (int i = 0; i < std::ssize(m_aupstate); ++i)
        setTabActive(i, i != npos);
}

QPointF CPageTop::tabPosition(int index) const {
    return {106.0 + 100 * index, 0};
}

void CPageTop::onClick(platform::Event& event) {
    const int tab = tabOf(event);
    CGlobalData::g_subjectkcdata->setNew(tab, false);
    // The events go out before the comparison with m_npos below. A host can call setpos() while it
    // handles one, and m_npos is then already the tapped tab.
    switch (tab) {
    case Latest: bubble("ybkc"); break;
    case Watch:
        bubble("fnkc");
        shell::CTypeHandle::remindOfProfile();
        CGlobalData::g_skcount->send(CSKCount::TYPE_ITEMFNKC);
        break;
    case Listen:
        bubble("brkc");
        CGlobalData::g_skcount->send(CSKCount::TYPE_ITEMMVKC);
        break;
    case Selected:
        bubble("sbkc");
        CGlobalData::g_skcount->send(CSKCount::TYPE_ITEMSBKC);
        break;
    }

    // A host that stays on the stage has made the tapped tab current, and its toggle would undo that.
    if (tab == m_npos)
        event.setField("cancel", true);
}

} // namespace coursehome
