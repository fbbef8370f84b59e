#include "personal/profile/BabyEditScreen.h"

#include "baselib/text/CStarUtil.h"
#include "dialogs/notices/CToast.h"
#include "model/user/CUserInfo.h"
#include "personal/photo/CBabyPhoto.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using model::CBabyData;
using shell::CExchageInfo;
using shell::CGlobalData;

namespace {

constexpr int OldestAgeGroup = 4;

QString babyPhoto() {
    const auto& babies = CGlobalData::g_userinfo->ababy;
    return babies.empty() ? QString() : babies.front().photo;
}

} // namespace

LAYOUT_MEMBERS(BabyEditScreen, PersonalScreen, _btnback, _imgphoto, _imgmask)

void BabyEditScreen::initialize() {
    PersonalScreen::initialize();
    m_name = addInput("请输入宝宝昵称(不能使用符号)", 10);
    m_name->setRestrict(NameCharacters);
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
        setBirthday(baby.birthday);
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
    setBirthday(CExchageInfo::instance().dataString);
}

QString BabyEditScreen::birthdayText() const {
    if (!hasBirthday())
        return "请输入宝宝年龄";
    return m_birthday[0] + " 年 " + m_birthday[1] + " 月 " + m_birthday[2] + " 日";
}

void BabyEditScreen::save() {
    if (m_name->text().isEmpty()) {
        toast("我的昵称不能为空！");
        return;
    }
    if (!hasBirthday()) {
        toast("请选择宝宝出生日期！");
        return;
    }
    const QString birthday = m_birthday.join('-');
    if (!acceptsAge(birthday))
        return;

    model::CUserInfo& user = *CGlobalData::g_userinfo;
    user.updateBaby(QString(user.nichen), m_name->text(), birthday, m_boy ? CBabyData::Boy : CBabyData::Girl,
                    babyPhoto());
    CGlobalData::g_skregister1->send();
    awaitReply([this](bool succeeded) { onSaved(succeeded); });
}

bool BabyEditScreen::acceptsAge(const QString& birthday) const {
    const int group = baselib::CStarUtil::instance().calculatorYear(CGlobalData::csv_data, birthday).year;
    if (group >= 0 && group <= OldestAgeGroup)
        return true;
    const QString reason = group < 0 ? "嘤嘤嘤\n人家还木有来到危险的地球嘛！" : "拜拜，人家坐火箭长大了。";
    CExchageInfo::instance().alert("提示", reason + "\n亲输0~6岁试试。", "确定");
    return false;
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
