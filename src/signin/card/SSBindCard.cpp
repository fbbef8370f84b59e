#include "signin/card/SSBindCard.h"

#include "dialogs/notices/CInfomation.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

namespace {

constexpr int NumberLength = 15;
constexpr int PasswordLength = 9;
constexpr double BackMargin = 40;

} // namespace

LAYOUT_MEMBERS(SSBindCard, FormScreen, _btnbind)

void SSBindCard::initialize() {
    FormScreen::initialize();
    m_cardnumber = addDigits("请输入卡号", 126, NumberLength);
    m_password = addDigits("请输入密码", 191, PasswordLength);
    m_password->setDisplayAsPassword(true);
}

FormScreen::InputPtr SSBindCard::addDigits(const QString& prompt, double y, int length) {
    const InputStyle style{19 * toolkit::CPosUtil::fontscale, 0xAAAAAA, 0x595757};
    auto input = addInput(prompt, {92, y, 450, 24}, style);
    input->setMaxChars(length);
    input->setRestrict("0-9");
    return input;
}

void SSBindCard::addedToStageHandler() {
    FormScreen::addedToStageHandler();
    shell::CExchageInfo::instance().setStatusBarStyle(1);
    showForm("bindcard");
    _btnback->setHitAreaExtra(BackMargin);
    onTap(_btnbind, &SSBindCard::onBind);
}

void SSBindCard::removedFromStageHandler() {
    shell::CExchageInfo::instance().setStatusBarStyle(2);
    m_cardnumber->setText({});
    m_password->setText({});
    FormScreen::removedFromStageHandler();
}

void SSBindCard::onBack() {
    bubble("back");
}

void SSBindCard::onBind() {
    if (m_cardnumber->text().size() != NumberLength) {
        toast("云豚卡号必须是15位!");
    } else if (m_password->text().size() != PasswordLength) {
        toast("密码必须是9位!");
    } else {
        const auto onRedeemed = [this](const QString& info) { conclude(info, [this] { onBack(); }); };
        shell::CGlobalData::g_skbindorvikcard->send(m_cardnumber->text(), m_password->text(),
                                                    platform::guard(this, onRedeemed));
        shell::CQApp::wait = dialogs::CInfomation::showWait();
    }
}

} // namespace signin
