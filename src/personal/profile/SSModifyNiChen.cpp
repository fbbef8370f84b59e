#include "personal/profile/SSModifyNiChen.h"

#include "model/user/CUserInfo.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CGlobalData.h"
#include "signin/profile/BabyProfile.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using shell::CGlobalData;

LAYOUT_MEMBERS(SSModifyNiChen, PersonalScreen, _btnback, _btnmodify)

void SSModifyNiChen::initialize() {
    PersonalScreen::initialize();
    m_input = addInput("请输入昵称", 20, 19, HintColor);
    m_input->setRestrict(signin::NameCharacters);
    place(m_input, {145, 120, 450, 32});
}

void SSModifyNiChen::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    setStatusBar(StatusBar::Dark);
    showLayout("modifynichen");
    _btnback->setHitAreaExtra(40);
    onTrigger(_btnback, raising("back"));
    onTrigger(_btnmodify, [this] { save(); });
}

void SSModifyNiChen::removedFromStageHandler() {
    setStatusBar(StatusBar::Light);
    PersonalScreen::removedFromStageHandler();
}

void SSModifyNiChen::save() {
    if (m_input->text().isEmpty()) {
        toast(signin::MissingName);
        return;
    }
    CGlobalData::g_userinfo->nichen = m_input->text();
    CGlobalData::g_skregister1->send();
    awaitReply([this](bool saved) {
        if (saved)
            bubble("back");
    });
}

} // namespace personal
