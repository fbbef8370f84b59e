/*
 * Leads the user through a fixed row of lessons, each a darkened screen with one bright band and a
 * hint. build() prepares all steps hidden once the dialog is on the stage, and m_index says which
 * one is showing. A touch only hides the step and raises Next; the host moves on with doNext().
 * The hints hang on the stage's overlay and not under the dialog, so they must be removed
 * separately.
 */
#include "legacy/guide/CTeacherDlg.h"

#include "legacy/common/Parts.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace legacy {

using namespace platform;
using toolkit::CPosUtil;

namespace {

// The band's height is in layout units and is scaled later, while hintY is applied to the hint as
// it stands.
struct Lesson {
    double bandHeight;
    double hintY;
    const char* hint;
};

constexpr Lesson Lessons[] = {
    {302, 160, "这里是为宝宝精选的课程"},
    {370, 70, "往下看，还有儿歌和故事"},
    {262, 170, "点一点，和宝宝一起开始吧"},
};

// A band is centred between these two.
constexpr double TitleBottom = 91;
constexpr double ContentBottom = 960;

ContainerPtr makeShade(const Lesson& lesson, const Stage& stage) {
    const double titleBottom = belowSystemBar(TitleBottom);
    // Half of the free height goes above the band. For the first lesson, at a scale of 1 and with
    // the title ending at 91, that is (960 - 302 - 91) / 2 = 283.5, cut to 283, so the band starts
    // at 374.
    const double top =
        titleBottom + std::trunc((ContentBottom - lesson.bandHeight - titleBottom) / 2 * CPosUtil::scaley);
    const double height = lesson.bandHeight * CPosUtil::scaley;

    const auto shade = std::make_shared<Container>();
    shade->add<Quad>(stage.stageWidth(), top, 0x000000)->setAlpha(0.8);
    const auto highlight = shade->add<Image>(shell::CQApp::texture("10mask01"));
    highlight->setScale9Grid(model::CMacro::DEFAULT_SCALE93_BAR);
    highlight->setSize(stage.stageWidth(), height);
    highlight->setY(top);
    const auto below = shade->add<Quad>(stage.stageWidth(), stage.stageHeight() / 2.0, 0x000000);
    below->setAlpha(0.8);
    below->setY(top + height);
    return shade;
}

} // namespace

CTeacherDlg::CTeacherDlg() {
    addEventListener(Event::AddedToStage, this, &CTeacherDlg::build);
    addEventListener(TouchEvent::Type, this, &CTeacherDlg::onTouch);
}

std::shared_ptr<CTeacherDlg> CTeacherDlg::showDLG(std::function<void()> closeHandler) {
    return showWait(std::move(closeHandler), false);
}

std::shared_ptr<CTeacherDlg> CTeacherDlg::showWait(std::function<void()> closeHandler, bool modal) {
    auto overlay = std::make_shared<CTeacherDlg>();
    overlay->doModal(modal, std::move(closeHandler));
    return overlay;
}

bool CTeacherDlg::doModal(bool modal, std::function<void()> closeHandler) {
    // An empty handler is not wrapped, since calling an empty std::function throws.
    if (!closeHandler)
        return Popup::doModal(modal);
    return Popup::doModal(modal, [closeHandler](std::monostate) { closeHandler(); });
}

void CTeacherDlg::build() {
    // The dialog may be added to the stage more than once, and the steps of the last time would
    // otherwise remain.
    removeSteps();
    Stage& stage = Stage::current();
    // Almost invisible, but it gives touches something to land on, as the shades and hints are not
    // touchable.
    add<Quad>(stage.stageWidth(), stage.stageHeight(), 0x000000)->setAlpha(0.01);
    for (const Lesson& lesson : Lessons) {
        const Step step{makeShade(lesson, stage),
                        stage.overlay().add<TextField>(stage.stageWidth(), 80, lesson.hint,
                                                       model::CFMacro::TEXTFORMAT_36())};
        addChild(step.shade);
        step.hint->setY(lesson.hintY);
        for (const DisplayObjectPtr& part : {DisplayObjectPtr(step.shade), step.hint}) {
            part->setTouchable(false);
            part->setVisible(false);
        }
        m_steps.push_back(step);
    }
    m_index = -1;
}

void CTeacherDlg::removeSteps() {
    removeChildren(true);
    // m_steps is already empty while the hints are being removed.
    for (const Step& step : std::exchange(m_steps, {}))
        step.hint->removeFromParent(true);
}

void CTeacherDlg::setStepVisible(bool visible) {
    // Makes the call harmless before the first step, at -1, and after the last one.
    if (m_index < 0 || m_index >= std::ssize(m_steps))
        return;
    m_steps[m_index].shade->setVisible(visible);
    m_steps[m_index].hint->setVisible(visible);
}

void CTeacherDlg::onTouch(TouchEvent& event) {
    if (!event.getTouch(this, TouchPhase::Began))
        return;
    // First, since a host may answer with the next step at once.
    setStepVisible(false);
    dispatchEventWith(Next, false, QVariantMap{{"index", m_index}});
}

void CTeacherDlg::doNext() {
    // With three steps the index runs through 0, 1 and 2, and the fourth call closes the dialog.
    if (++m_index < std::ssize(m_steps))
        setStepVisible(true);
    else
        closeDialog();
}

void CTeacherDlg::dispose() {
    // Disposing of the base does not reach the hints on the stage's overlay, so they go first.
    removeSteps();
    Popup::dispose();
}

} // namespace legacy
