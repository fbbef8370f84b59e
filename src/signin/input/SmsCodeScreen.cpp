#include "signin/input/SmsCodeScreen.h"

#include "shell/hubs/CQGlobal.h"
#include "signin/input/AccountChecks.h"
#include "socket/account/CSKSMS.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using platform::Keyboard;
using toolkit::CPosUtil;

namespace {

constexpr double FontSize = 18;
constexpr double FieldHeight = 50;

QRectF fieldAt(double x, double y, double width) {
    const double k = NativeEntry::pixelsPerUnit();
    return {x * k, y * k + shell::CQGlobal::statictxoffset, width * CPosUtil::scalex, FieldHeight};
}

} // namespace

LAYOUT_MEMBERS(SmsCodeScreen, FormScreen, _btndenglu, _btncheck, _txmsg)

SmsCodeScreen::SmsCodeScreen(QString layout) : m_layoutName(std::move(layout)) {
    _filterbackid = {"password"};
}

void SmsCodeScreen::initialize() {
    FormScreen::initialize();
    const double fontSize = FontSize * CPosUtil::scalex;
    m_txphone =
        addEntry({MainlandPhonePrompt, Keyboard::Phone, PhoneLength, fieldAt(112, 112, 450), fontSize});
    m_txverification = addEntry({CodePrompt, Keyboard::Number, 0, fieldAt(24, 172, 190), fontSize});
}

void SmsCodeScreen::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    showForm(m_layoutName);
    _txmsg->setText({});
    m_countdown.setButton(_btncheck);
    onTap(_btncheck, &SmsCodeScreen::onCheck);
    onTap(_btndenglu, &SmsCodeScreen::onComplete);
}

void SmsCodeScreen::removedFromStageHandler() {
    m_countdown.stop();
    FormScreen::removedFromStageHandler();
}

void SmsCodeScreen::onCheck() {
    if (!passes(phoneFault(m_txphone->typed())))
        return;
    m_phone = m_txphone->typed();
    m_countdown.onGetCheckNode(m_phone, sockets::CSKSMS::TYPE_ANY, toastCallback());
    _txmsg->setText("验证码已经发送到(" + m_phone + ")");
}

void SmsCodeScreen::onComplete() {
    const QString code = m_txverification->typed();
    if (passes(codeFault(m_phone, code)))
        submit(m_phone, code);
}

} // namespace signin
