/*
 * Requests an SMS code as soon as it is shown, then hands the code and a password typed twice to
 * the derived screen's submit(). `phone` must be set before that, because the message label and
 * the first request both use it.
 */
#include "signin/small/CodeAndPasswordStep.h"

#include "signin/input/AccountChecks.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace signin {

LAYOUT_MEMBERS(CodeAndPasswordStep, PasswordStep, _btncheck)

CodeAndPasswordStep::CodeAndPasswordStep(QString codeType, int countdownSeconds, QString repeatPrompt)
    : PasswordStep("psReset"), m_codeType(std::move(codeType)), m_repeatPrompt(std::move(repeatPrompt)),
      m_countdown(countdownSeconds, 0x595757) {}

void CodeAndPasswordStep::initialize() {
    PasswordStep::initialize();
    m_code = addScaledEntry(CodePrompt, platform::Keyboard::Number, 0, {132, 158, 190, 100});
    m_password = addPasswordInput("请输入密码（支持6-20位）", {132, 300, 450, 50}, plainStyle());
    m_repeated = addPasswordInput(m_repeatPrompt, {132, 404, 450, 50}, plainStyle());
}

void CodeAndPasswordStep::addedToStageHandler() {
    PasswordStep::addedToStageHandler();
    _txmsg->setText(_txmsg->text() + phone);
    // The button is attached before the first request, so the countdown already has it when the
    // code is asked for.
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &CodeAndPasswordStep::onGetCheckNode);
    onGetCheckNode();
}

void CodeAndPasswordStep::removedFromStageHandler() {
    // Detached before the form goes, so the countdown does not keep hold of its button.
    m_countdown.setButton(nullptr);
    PasswordStep::removedFromStageHandler();
}

void CodeAndPasswordStep::onGetCheckNode() {
    m_countdown.onGetCheckNode(phone, m_codeType, platform::guard(this, &CodeAndPasswordStep::onCodeRefused));
}

void CodeAndPasswordStep::onComplete() {
    // The second check runs only if the first passes, so at most one fault is reported.
    if (passes(codeFault(phone, m_code->typed())) &&
        passes(passwordFault(m_password->text(), m_repeated->text())))
        submit(m_password->text(), m_code->typed());
}

} // namespace signin
