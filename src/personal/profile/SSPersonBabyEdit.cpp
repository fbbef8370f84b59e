#include "personal/profile/SSPersonBabyEdit.h"

#include "platform/kit/TextInput.h"
#include "signin/profile/CPBirthdayCtrl.h"
#include "signin/profile/CSexSelect.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

namespace {

constexpr int OpeningTime = 1000;

} // namespace

LAYOUT_MEMBERS(SSPersonBabyEdit, BabyEditScreen, _btn_enter, _boy, _girl, _boysel, _girlsel, _boyunsel,
               _girlunsel)

void SSPersonBabyEdit::initialize() {
    BabyEditScreen::initialize();
    place(m_name, {102, 390, 400, 40});
    m_birthdayLabel = _mainLayer->add<toolkit::MyLabelEx>(0, 0, "", m_name->textFormat());
    place(m_birthdayLabel, {102, 456, 400, 34});
    onTap(m_birthdayLabel, [this] { chooseBirthday(); });
    m_birthdayControl =
        _panelLayer->add<signin::CPBirthdayCtrl>(platform::guard(this, &SSPersonBabyEdit::onBirthdayPicked));
    m_birthdayControl->setVisible(false);
}

void SSPersonBabyEdit::addedToStageHandler() {
    BabyEditScreen::addedToStageHandler();
    m_birthdayLabel->setText(birthdayText());
    m_sex = std::make_shared<signin::CSexSelect>(_boy, _girl, _boysel, _girlsel, _boyunsel, _girlunsel);
    m_sex->setBselect(!m_boy);
    onTrigger(_btn_enter, [this] {
        m_boy = !m_sex->bselect();
        save();
    });
}

void SSPersonBabyEdit::chooseBirthday() {
    if (m_opening.running())
        return;
    m_opening.start(OpeningTime, [] {});
    m_birthdayControl->show();
}

void SSPersonBabyEdit::onBirthdayPicked() {
    m_opening.stop();
    takePickedDate();
    m_birthdayLabel->setText(birthdayText());
}

} // namespace personal
