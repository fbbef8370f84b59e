/*
 * Runs the form for the baby's name, birthday and sex. The inputs are built once in initialize(),
 * while the sex choice is made anew at each showing on the layout's images. A tap on the date row
 * opens the picker, and its result passes through showDate(), which keeps m_date and the label in
 * step. onEnter() checks the entries, writes them to the shared user info and sends it; the
 * server's reply leads on to "next".
 */
#include "signin/profile/SSDengLu.h"

#include "dialogs/notices/CInfomation.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "signin/profile/BabyProfile.h"
#include "signin/profile/CPBirthdayCtrl.h"
#include "signin/profile/CSexSelect.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace platform;
using model::CBabyData;
using shell::CExchageInfo;
using shell::CGlobalData;

namespace {

constexpr int PickGuardTime = 1000;
// Equal to the TitleBarHeight of CPBirthdayCtrl, which it cancels; the two have to change
// together.
constexpr int PickerOffset = 91;
constexpr double DateMargin = 20;

} // namespace

LAYOUT_MEMBERS(SSDengLu, FormScreen, _btn_enter, _boy, _girl, _boy_select, _girl_select, _boy_unselected,
               _girl_unselected)

void SSDengLu::initialize() {
    FormScreen::initialize();
    m_lbname = addInput(BabyNamePrompt, {132, 205, 400, 40}, plainStyle());
    m_lbname->setMaxChars(LongestBabyName);
    m_lbname->setRestrict(NameCharacters);

    m_upBrithday = _panelLayer->add<CPBirthdayCtrl>(guard(this, &SSDengLu::onDatePicked));
    m_upBrithday->hide();

    m_birthday = _mainLayer->add<toolkit::MyLabelEx>();
    placeBelowBar(m_birthday, {132, 313, 400, 34});
    m_birthday->setTouchable(true);
    m_birthday->setHitAreaExtraBottom(DateMargin);
    m_birthday->addEventListener(TouchEvent::Type, this, &SSDengLu::onDateTouch);
    showInDateRow(BirthdayPrompt, 23, plainStyle().promptColor);
}

void SSDengLu::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("denglu");
    onTap(_btn_enter, &SSDengLu::onEnter);
    // Has to follow showForm(), since the constructor uses the pictures at once and they come with
    // the layout.
    m_sexselect = std::make_shared<CSexSelect>(_boy, _girl, _boy_select, _girl_select, _boy_unselected,
                                               _girl_unselected);
    // Only the first stored baby's birthday is filled in, not the name or the sex.
    if (const auto& babies = CGlobalData::g_userinfo->ababy; !babies.empty())
        showDate(babies.front().birthday);
}

void SSDengLu::removedFromStageHandler() {
    m_sexselect->dispose();
    FormScreen::removedFromStageHandler();
}

void SSDengLu::showDate(const QString& date) {
    // An incomplete date such as "2023-05" empties m_date too, so onEnter() asks for a birthday
    // even if a whole date stood here before.
    m_date = wholeDate(date);
    if (m_date.isEmpty())
        showInDateRow("宝宝出生日期", 24, plainStyle().promptColor);
    else
        showInDateRow(spelledDate(m_date), 24, plainStyle().typedColor);
}

void SSDengLu::showInDateRow(const QString& text, double size, quint32 color) {
    m_birthday->setText(text);
    m_birthday->setFormat(
        {.size = size * toolkit::CPosUtil::fontscale, .color = color, .horizontalAlign = Align::Start});
}

void SSDengLu::onDateTouch(TouchEvent& event) {
    if (m_dataPickfunc.running() || !event.getTouch(m_birthday.get(), TouchPhase::Began))
        return;
    m_upBrithday->show(PickerOffset);
    // The timer's own action is empty; only running() matters. If no pick comes back, the row
    // takes taps again after PickGuardTime.
    m_dataPickfunc.start(PickGuardTime, [] {});
}

void SSDengLu::onDatePicked() {
    // Frees the date row at once instead of letting the guard time run out.
    m_dataPickfunc.stop();
    showDate(CExchageInfo::instance().dataString);
}

void SSDengLu::onEnter() {
    // The first failing check ends the attempt, so one message appears at a time. confirmAge()
    // raises its own alert, which is why it has no else branch.
    if (m_lbname->text().isEmpty()) {
        toast(MissingName);
    } else if (m_date.isEmpty()) {
        toast(MissingBirthday);
    } else if (confirmAge(m_date)) {
        // SSADRegister clears this flag before it sends the same request, so it is set here each
        // time.
        CExchageInfo::instance().bModifyInfo = true;
        // Must come before send(), which is given only the reply handler and none of the values.
        CGlobalData::g_userinfo->updateBaby("云豚粉", m_lbname->text(), m_date,
                                            m_sexselect->bselect() ? CBabyData::Girl : CBabyData::Boy);
        CGlobalData::g_skregister1->send(guard(this, &SSDengLu::onSaved));
        shell::CQApp::wait = dialogs::CInfomation::showWait();
    }
}

void SSDengLu::onSaved(const QString& prompt) {
    conclude(prompt, [this] { enter(); });
}

void SSDengLu::enter() {
    CExchageInfo::instance().bBirthdayConfirm = true;
    dispatchEventWith("next");
}

} // namespace signin
