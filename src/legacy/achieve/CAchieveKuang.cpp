/*
 * Draws one period's activeness as a water level and a number, both set by setNpercnt(). setdata()
 * empties the card and starts a tween that drives this setter through the property table; create()
 * then fills in the texts and listens for taps on the name. m_created makes create() and clean()
 * take turns, so a repeated call of either does nothing. The waves run apart from this: play()
 * hooks the card to the frame clock, and stop() unhooks it.
 */
#include "legacy/achieve/CAchieveKuang.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "model/constants/CFMacro.h"
#include "model/user/CUserInfo.h"
#include "personal/achieve/CBabyPhotoImage.h"
#include "platform/clock/Clock.h"
#include "platform/core/Property.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

#include <cmath>

namespace legacy {

using namespace platform;
using baselib::CTweenUtil;
using model::CFMacro;
using toolkit::CPosUtil;

namespace {

constexpr double BowlLeft = 165;
constexpr double WaterWidth = 332;
constexpr double WaveHeight = 70;
constexpr double EmptyLevel = 485;
constexpr double RisePerPoint = 3.3;
constexpr double MillisecondsPerPoint = 40;
constexpr double WaveRate = 34;

// The photo lies within this margin above the name.
constexpr double PhotoReach = 180;

TextFormat bold(TextFormat format) {
    format.bold = true;
    return format;
}

} // namespace

// Children are drawn in the order they are added, so the water lies over the bowl's background and
// under the frame. Because m_created starts out true, the first create() does nothing unless
// clean() or setdata() has run before it.
CAchieveKuang::CAchieveKuang() {
    addQuad(*this, 0xFDEDC5, {BowlLeft, 193, 315, 315});
    m_fill = addQuad(*this, 0xF5C534, {});
    m_waves = add<FrameAnimation>(shell::CQApp::THEME->getTextures("water1"), WaveRate);
    m_photo = add<personal::CBabyPhotoImage>();
    CPosUtil::setPos(m_photo, 451, 34);
    m_number = addLabel(*this, {184, 273, 190, 120}, CFMacro::TEXTFORMAT_91());
    m_percentSign = addLabel(*this, {372, 322, 41, 50}, bold(CFMacro::TEXTFORMAT_39()));
    m_caption = addLabel(*this, {266, 390, 100, 40}, bold(CFMacro::TEXTFORMAT_29()));
    m_frame = add<toolkit::MyImageEx>();
    // The frame covers the parts added so far, so it has to let touches through to them.
    m_frame->setTouchable(false);
    m_name = addLabel(*this, {476, 199, 113, 30}, CFMacro::TEXTFORMAT_18(), "好孩子");
    addCounters();
    m_star = add<toolkit::MyImageEx>();
    m_description = addLabel(*this, {68, 753, 546, 30}, CFMacro::TEXTFORMAT_18_1());
    for (const LabelPtr& label : {m_number, m_name, m_description})
        label->setAutoScale(true);

    showFixedParts();
    setNpercnt(1);
    m_photo->update();
}

void CAchieveKuang::addCounters() {
    constexpr std::array Captions{"登录次数", "观看视频", "收听音频"};
    constexpr double Pitch = 219;
    // Captions start at x 46, 265 and 484. Each number starts 15 further right and is 30 narrower,
    // which centres it under its caption.
    for (size_t i = 0; i < m_counts.size(); ++i) {
        addLabel(*this, {46 + Pitch * i, 566, 121, 34}, CFMacro::TEXTFORMAT_20(), Captions[i]);
        m_counts[i] = addLabel(*this, {61 + Pitch * i, 632, 91, 45}, bold(CFMacro::TEXTFORMAT_36()), "999");
        m_counts[i]->setAutoScale(true);
    }
}

const PropertyTable& CAchieveKuang::properties() const {
    // One table serves all cards and extends the container's own. The tween in setdata() finds the
    // setter by this name, so the two strings must match.
    static const PropertyTable table(
        &Container::properties(), {property("npercnt", &CAchieveKuang::npercnt, &CAchieveKuang::setNpercnt)});
    return table;
}

// Leaves the card cleaned, which is what lets the create() after it do its work.
void CAchieveKuang::setdata(const model::CAchieveItem& item) {
    clean();
    m_item = item;
    const double number = baselib::parseNumber(item.activeness);
    // Text that gives no finite number counts as 0, and so does a negative one, which would
    // otherwise make the tween's duration negative.
    const double goal = std::isfinite(number) ? std::max(0.0, number) : 0;
    // A count-up still running would go on writing npercnt against the new one.
    CTweenUtil::removeTween(this, false);
    setNpercnt(0);
    // The time grows with the goal, so the water rises at a like pace for each figure: 80 points
    // take 3200 ms.
    CTweenUtil::to(this, baselib::toInt(goal * MillisecondsPerPoint), {{"npercnt", goal}});
}

void CAchieveKuang::setNpercnt(double percent) {
    // Rounds to tenths, so 33.33 is drawn and shown as 33.3.
    m_percent = std::round(percent * 10) / 10;
    // At 50 the level is 485 - 165 = 320: the waves start there, and the fill starts at 390 with a
    // height of 150.
    const double level = std::trunc(EmptyLevel - m_percent * RisePerPoint);
    CPosUtil::setPos(m_fill, BowlLeft, level + WaveHeight, WaterWidth, 3 * m_percent);
    // The 2 extra units let the waves overlap the top of the fill, so that no gap shows between
    // them.
    CPosUtil::setPos(m_waves, BowlLeft, level, WaterWidth, WaveHeight + 2);
    m_number->setText(baselib::numberText(m_percent));
}

void CAchieveKuang::create() {
    if (std::exchange(m_created, true))
        return;
    const model::CAchieveItem item = m_item.value_or(model::CAchieveItem());
    // Shows the item's own text; a running count-up replaces it at its next step.
    m_number->setText(item.activeness);
    // The order must match the captions in addCounters().
    m_counts[0]->setText(item.ndenglu);
    m_counts[1]->setText(item.nvideo);
    m_counts[2]->setText(item.nsound);
    m_percentSign->setFormat(CFMacro::TEXTFORMAT_39());
    showFixedParts();
    showBaby();
    // The name starts at y 199, so its touch area reaches up to 19 and takes in the photo, which
    // starts at 34.
    m_name->setHitAreaExtraTop(PhotoReach);
    m_name->addEventListener(TouchEvent::Type, this, &CAchieveKuang::onNameTouch);
}

void CAchieveKuang::showFixedParts() {
    m_percentSign->setText("%");
    m_caption->setText("活跃度");
    m_description->setText("活跃度：每天登录／观看视频课程／收听电台音频，即可增加活跃度");
    showPicture(m_frame, "29bg01", {0, 0, FullWidth, 734});
    showPicture(m_star, "28icon04", {34, 756, 25, 24});
}

void CAchieveKuang::showBaby() {
    // Without a baby the name stays as it is; with several, the first one counts.
    const auto& babies = shell::CGlobalData::g_userinfo->ababy;
    if (babies.empty())
        return;
    m_photo->update();
    const QString& name = babies.front().babyname;
    TextFormat format = CFMacro::TEXTFORMAT_18();
    // A missing name becomes a prompt styled like a link, since a tap on it asks for the baby's
    // details to be edited.
    if (name.isEmpty()) {
        format.italic = format.underline = true;
        format.color = 0x036EB7;
    }
    m_name->setFormat(format);
    m_name->setText(name.isEmpty() ? "更新宝宝信息" : name);
}

void CAchieveKuang::clean() {
    if (!std::exchange(m_created, false))
        return;
    for (const LabelPtr& label : {m_number, m_percentSign, m_caption, m_name, m_description})
        label->clean();
    for (const LabelPtr& label : m_counts)
        label->clean();
    m_frame->clean();
    m_star->clean();
    // create() adds the listener again, so leaving it here would pile up listeners.
    m_name->removeEventListenersOf(this);
}

void CAchieveKuang::play() {
    Clock::frames().addEventListener(Event::EnterFrame, this, &CAchieveKuang::onFrame);
    m_clock.add(m_waves);
    m_waves->play();
}

void CAchieveKuang::stop() {
    m_waves->stop();
    m_clock.purge();
    Clock::frames().removeEventListenersOf(this);
}

void CAchieveKuang::dispose() {
    // The frame clock does not belong to the card, so the card has to leave it before it is taken
    // down.
    stop();
    Container::dispose();
}

void CAchieveKuang::onFrame(Event& event) {
    // An event value of 20 moves the waves on by 0.02.
    m_clock.advanceTime(event.data().toDouble() / 1000);
}

void CAchieveKuang::onNameTouch(TouchEvent& event) {
    if (toolkit::isTap(event, m_name.get()))
        bubble("babyedit");
}

} // namespace legacy
