/*
 * Takes a phone number and leaves with it once phoneFault() lets it pass; derived classes supply
 * only the layout and the prompt.
 */
#include "signin/small/PhoneStep.h"

#include "signin/input/AccountChecks.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

LAYOUT_MEMBERS(PhoneStep, FormScreen, _btngetpasswrod)

PhoneStep::PhoneStep(QString layout, QString prompt)
    : m_layoutName(std::move(layout)), m_prompt(std::move(prompt)) {
    _filterbackid = {"password"};
}

void PhoneStep::initialize() {
    FormScreen::initialize();
    // The prompt is kept from the constructor because the entry is only made here.
    m_phone = addScaledEntry(m_prompt, platform::Keyboard::Phone, 0, {132, 149, 440, 40});
}

void PhoneStep::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm(m_layoutName);
    onTap(_btngetpasswrod, &PhoneStep::onGetpassword);
}

void PhoneStep::onGetpassword() {
    if (passes(phoneFault(m_phone->typed())))
        leaveWith("next", {{"phone", m_phone->typed()}});
}

} // namespace signin
