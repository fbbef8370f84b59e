#include "signin/input/PhoneCheckScreen.h"

#include "shell/hubs/CGlobalData.h"
#include "signin/input/AccountChecks.h"
#include "socket/account/CSKSMS.h"
#include "socket/startup/CSKInitialize.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

using platform::Keyboard;

LAYOUT_MEMBERS(PhoneCheckScreen, FormScreen, _btncheck, _btnconfirm, _txmsg)

PhoneCheckScreen::PhoneCheckScreen(QString layout, QString acceptedEvent)
    : m_layoutName(std::move(layout)), m_acceptedEvent(std::move(acceptedEvent)) {}

void PhoneCheckScreen::initialize() {
    FormScreen::initialize();
    m_phone = addScaledEntry(PhonePrompt, Keyboard::Number, PhoneLength, {132, 165, 209, 40});
    m_code = addScaledEntry(CodePrompt, Keyboard::Number, 0, {132, 318, 190, 40});
}

void PhoneCheckScreen::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm(m_layoutName);
    _txmsg->setVisible(false);
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &PhoneCheckScreen::onCheck);
    onTap(_btnconfirm, &PhoneCheckScreen::onConfirm);
}

void PhoneCheckScreen::removedFromStageHandler() {
    m_countdown.setButton(nullptr);
    FormScreen::removedFromStageHandler();
}

bool PhoneCheckScreen::checkPhone() {
    return passes(phoneFault(m_phone->typed(), WrongPhoneLengthFullWidth));
}

void PhoneCheckScreen::onCheck() {
    if (!checkPhone())
        return;
    _txmsg->setText("验证码已发送到 " + m_phone->typed());
    _txmsg->setVisible(true);
    m_countdown.onGetCheckNode(m_phone->typed(), sockets::CSKSMS::TYPE_REGISTER, toastCallback());
}

void PhoneCheckScreen::onConfirm() {
    if (checkPhone() && passes(codeFault(m_phone->typed(), m_code->typed())))
        submit(m_phone->typed(), m_code->typed(), platform::guard(this, &PhoneCheckScreen::onReply));
}

void PhoneCheckScreen::onReply(int error, const QString& message) {
    if (error != 0) {
        toast(message);
        return;
    }
    shell::CGlobalData::g_skinitialize->send();
    bubble(m_acceptedEvent);
}

} // namespace signin
