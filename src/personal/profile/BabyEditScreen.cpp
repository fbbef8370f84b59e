#include "personal/profile/BabyEditScreen.h"

#include "dialogs/notices/CToast.h"
#include "model/user/CUserInfo.h"
#include "personal/photo/CBabyPhoto.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "signin/profile/BabyProfile.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using model::CBabyData;
using shell::CExchageInfo;
using shell::CGlobalData;

namespace {

QString babyPhoto() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    return babies.empty() ? QString() : babies.front().photo;
}

} // namespace

LAYOUT_MEMBERS(BabyEditScreen, PersonalScreen, _btnback, _imgphoto, _imgmask)

void BabyEditScreen::initialize() {
    PersonalScreen::initialize();
    m_name = addInput(signin::BabyNamePrompt, signin::LongestBabyName);
    m_name->setRestrict(signin::NameCharacters);
}

void BabyEditScreen::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    showLayout("personedit");
    m_photo = std::make_shared<CBabyPhoto>(_imgphoto);
    _btnback->setHitAreaExtra(20);
    onTrigger(_btnback, raising("back"));
    onTap(_imgmask, [this] { offerPhotoMenu(m_photo); });

    m_birthday.clear();
    m_boy = false;
    if (const auto& babies = CGlobalData::g_userinfo->ababy; !babies.empty()) {
        const CBabyData& baby = babies.front();
        m_name->setText(baby.babyname);
        m_birthday = signin::wholeDate(baby.birthday);
        m_boy = baby.sex == CBabyData::Boy;
        m_photo->loadPhoto(baby.photo);
    }
}

void BabyEditScreen::removedFromStageHandler() {
    if (m_photo)
        m_photo->dispose();
    PersonalScreen::removedFromStageHandler();
}

void BabyEditScreen::takePickedDate() {
    CExchageInfo::instance().rmdataPickfunc();
    m_birthday = signin::wholeDate(CExchageInfo::instance().dataString);
}

QString BabyEditScreen::birthdayText() const {
    return m_birthday.isEmpty() ? signin::BirthdayPrompt : signin::spelledDate(m_birthday);
}

void BabyEditScreen::save() {
    if (m_name->text().isEmpty()) {
        toast(signin::MissingName);
        return;
    }
    if (m_birthday.isEmpty()) {
        toast(signin::MissingBirthday);
        return;
    }
    if (!signin::confirmAge(m_birthday))
        return;

    model::CUserInfo& user = *CGlobalData::g_userinfo;
    user.updateBaby(QString(user.nichen), m_name->text(), m_birthday,
                    m_boy ? CBabyData::Boy : CBabyData::Girl, babyPhoto());
    CGlobalData::g_skregister1->send();
    awaitReply([this](bool succeeded) { onSaved(succeeded); });
}

void BabyEditScreen::onSaved(bool succeeded) {
    if (!succeeded) {
        toast("修改失败！", raising("next"));
    } else if (babyPhoto().isEmpty()) {
        toast("修改完成！加宝宝头像---看宝宝成就！", raising("next"));
    } else {
        bubble("achievement");
        // This screen has left, and its own layer with it.
        dialogs::CToast::show(shell::CMain::instance(), "修改完成！", raising("next"));
    }
}

} // namespace personal
