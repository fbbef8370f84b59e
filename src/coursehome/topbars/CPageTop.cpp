#include "coursehome/topbars/CPageTop.h"

#include "model/legacy/CSubjectKCData.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKCount.h"

namespace coursehome {

using shell::CGlobalData;
using sockets::CSKCount;

namespace {

enum Tab { Latest, Watch, Listen, Selected };

// Age-group courses are chosen by the baby's details.
void askForBabyDetails() {
    const auto& hub = shell::CExchageInfo::instance();
    if (!hub.bFirst || hub.bModifyInfo)
        return;
    const auto onAnswer = [](int button) {
        if (button == 1)
            shell::CMain::instance()->modifyUserInfo();
    };
    hub.alert("提示", "亲爱的家长，您会错过我们为您贴心定制专属宝贝的资讯信息哦！快去完善您的个人信息吧！",
              "取消", onAnswer, "完善信息");
}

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
    switch (tab) {
    case Latest: bubble("ybkc"); break;
    case Watch:
        bubble("fnkc");
        askForBabyDetails();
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
