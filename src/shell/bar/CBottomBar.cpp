/*
 * Lays out four tabs and the music strip in one container, so the strip, placed above the top
 * edge, moves with the bar. Captions, icons and colours come from the bar model, which must exist
 * before a bar is built. A tap goes to CMain::onChange(), and the selection here moves only
 * through setnindex().
 */
#include "shell/bar/CBottomBar.h"

#include "baselib/values/Numbers.h"
#include "model/home/CBarData.h"
#include "platform/clock/Tween.h"
#include "platform/display/Quad.h"
#include "shell/bar/CBarPTButton.h"
#include "shell/bar/CMusicBar.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/root/CMain.h"
#include "toolkit/placement/CPosUtil.h"

namespace shell {

using namespace platform;
using toolkit::CPosUtil;

namespace {

constexpr int Height = 85;
constexpr int StripY = -58;
constexpr std::array TabX{46, 218, 396, 559};
constexpr int TabY = 15;
constexpr int TabCount = TabX.size();
constexpr double SlideSeconds = 0.3;

// The server's list has a fourth entry that is never shown; its fifth is the last tab.
const model::CBarbtndata& entryOf(int tab) {
    // With five entries the tabs use entries 0, 1, 2 and 4; with exactly four, the last tab uses
    // entry 3. Fewer than four would put at() out of range.
    const auto& entries = CGlobalData::g_bardata->getbuttondata();
    const bool skips = tab == TabCount - 1 && std::ssize(entries) > TabCount;
    return entries.at(skips ? tab + 1 : tab);
}

} // namespace

CBottomBar::CBottomBar() {
    m_quad = add<Quad>(1, 1, CGlobalData::g_bardata->barbk());
    m_line = add<Quad>(1, 1, CGlobalData::g_bardata->bartop());
    for (int tab = 0; tab < TabCount; ++tab) {
        m_aupstate.push_back(add<CBarPTButton>(entryOf(tab)));
        m_aupstate.back()->addEventListener(CBarPTButton::SelectedChanged, this, [tab] {
            if (CMain* root = CMain::instance())
                root->onChange(tab);
        });
    }
    CGlobalData::g_bardata->setview(this);

    m_musicbar = add<CMusicBar>();
    amusicbarfunc.push_back(guard(m_musicbar.get(), &CMusicBar::update));
}

void CBottomBar::update() {
    for (int tab = 0; tab < TabCount; ++tab)
        m_aupstate[tab]->update(entryOf(tab));
}

void CBottomBar::setnindex(int index) {
    m_nindex = index;
    // An index outside 0 to 3 leaves every tab unselected.
    for (int tab = 0; tab < TabCount; ++tab)
        m_aupstate[tab]->setState(tab == index);
}

void CBottomBar::create() {
    for (const auto& tab : m_aupstate)
        tab->create();
    m_musicbar->create();
}

void CBottomBar::draw() {
    // A hidden bar keeps its y: hidebar() calls draw() right after starting the slide, and the
    // resting place set here would undo it.
    if (visible())
        setY(restingY());
    CPosUtil::setPos(m_musicbar, 0, StripY);
    m_musicbar->draw();
    CPosUtil::setPos(m_quad, 0, 0, CQGlobal::UI_WIDTH, Height + 1);
    CPosUtil::setPos(m_line, 0, 0, CQGlobal::UI_WIDTH, 1);
    for (int tab = 0; tab < TabCount; ++tab)
        CPosUtil::setPos(m_aupstate[tab], TabX[tab], TabY);
}

void CBottomBar::showbar() {
    setVisible(true);
    draw();
}

void CBottomBar::hidebar() {
    if (!visible())
        return;
    setVisible(false);
    draw();
}

void CBottomBar::setVisible(bool visible) {
    Container::setVisible(visible);

    // Also when the bar is in place: a slide that has not begun to move would carry it off.
    AnimationClock::shared().removeTweens(this);
    // Off the stage no tween starts and y stays as it is.
    const double target = visible ? restingY() : CQGlobal::FULLSCREENHEIGHT;
    if (y() != target && stage())
        Tween::run(this, SlideSeconds, {{"y", target}}, visible ? "easeInBack" : "easeInOutBack");
}

int CBottomBar::viewheight() const {
    return Height;
}

int CBottomBar::heightWithStrip() const {
    // StripY is negative, so this adds: 85 + 58 = 143.
    return Height - StripY;
}

int CBottomBar::viewheightforweb() const {
    return baselib::toInt(Height * CPosUtil::scalex * CPosUtil::viewscalex);
}

double CBottomBar::restingY() const {
    // The fraction is dropped: a visible height of 1000 at scale 1.5 gives 1000 - 127.5 = 872.5,
    // so 872.
    return stage() ? std::trunc(CPosUtil::visibleHeight() - Height * CPosUtil::scalex) : 0;
}

} // namespace shell
