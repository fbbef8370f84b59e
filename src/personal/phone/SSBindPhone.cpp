#include "personal/phone/SSBindPhone.h"

#include "platform/kit/TextInput.h"
#include "signin/input/AccountChecks.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(SSBindPhone, signin::FormScreen, _btngetpasswrod)

void SSBindPhone::initialize() {
    FormScreen::initialize();
    m_phone = addInput(signin::MainlandPhonePrompt, {132, 136, 450, 50}, plainStyle());
    m_phone->setMaxChars(signin::PhoneLength);
    m_phone->setRestrict("0-9");
}

void SSBindPhone::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm("bindphone");
    onTap(_btngetpasswrod, &SSBindPhone::proceed);
}

void SSBindPhone::proceed() {
    if (passes(signin::phoneFault(m_phone->text())))
        bubble("next", {{"phone", m_phone->text()}});
}

} // namespace personal
