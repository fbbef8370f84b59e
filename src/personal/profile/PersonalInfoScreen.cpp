#include "personal/profile/PersonalInfoScreen.h"

#include "model/user/CUserInfo.h"
#include "personal/photo/CUserPhoto.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using shell::CGlobalData;

LAYOUT_MEMBERS(PersonalInfoScreen, PersonalScreen, _btnback, _btnnichen, _btnphone, _btnaddress, _imgphoto,
               _imgmask, _imgphone, _imgsina, _imgwx, _txid, _txnichen, _txreward, _txaddress)

void PersonalInfoScreen::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    showLayout("personalinfo");
    m_photo = std::make_shared<CUserPhoto>(_imgphoto);
    showUser();

    _btnback->setHitAreaExtra(35);
    _txnichen->setHitAreaExtraLeft(RowReach);
    _txaddress->setHitAreaExtraRight(RowReach);
    onTrigger(_btnback, raising("back"));
    onTap(_imgmask, [this] { offerPhotoMenu(m_photo); });
    wireRow(_btnnichen, _txnichen, raising("nichen"));
    wireRow(_btnphone, _txreward, raising("bindphone"));
    wireRow(_btnaddress, _txaddress, [this] { openAddresses(); });
}

void PersonalInfoScreen::removedFromStageHandler() {
    if (m_photo)
        m_photo->dispose();
    PersonalScreen::removedFromStageHandler();
}

bool PersonalInfoScreen::hasPhone() {
    return CGlobalData::g_userinfo->user_phone.size() == 11;
}

void PersonalInfoScreen::showUser() {
    const model::CUserInfo& user = *CGlobalData::g_userinfo;
    m_photo->loadPhoto(user.user_pic);
    _txid->setText(user.usercode);
    _txnichen->setText(user.nichen);
    _imgphone->setVisible(hasPhone());
    _imgsina->setVisible(user.bindweibo);
    _imgwx->setVisible(user.bindwx);
}

void PersonalInfoScreen::openAddresses() {
    shell::CQApp::webviewback = "setting";
    openPage("shipping_address.php?flag=list&uid=");
}

} // namespace personal
