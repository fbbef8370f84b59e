/*
 * Gives the personal centres their common parts. A derived screen calls showCentre() on each visit
 * to build its layout, and only then can it wire the rows and buttons, whose members the layout
 * fills. The service rows lead to a dialog or to the telephone, and the sharing dialog passes the
 * user's choice to a function here.
 */
#include "personal/centre/CentreScreen.h"

#include "baselib/net/CShareUtil.h"
#include "baselib/settings/Settings.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/sharing/CShareDlg.h"
#include "dialogs/sharing/WeChatAccountDlg.h"
#include "model/downloads/CDownLoadData.h"
#include "model/user/CUserInfo.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/personal/CSKScore.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using baselib::Settings;
using dialogs::CShareDlg;
using platform::NativeServices;
using shell::CGlobalData;

namespace {

constexpr int PersonalTab = 3;
constexpr const char* ShareTitle = "云豚乐园APP";
constexpr const char* ShareDescription =
    "玩乐中学习，笑声中成长、看视频、听儿歌、读绘本、学育儿、随时随地、趣味早教";

// Runs when the dialog reports its result, and reads the link only then. A result that is none of
// the three choices does nothing.
void share(const QVariant& result) {
    const QString choice = result.toString();
    const QString& link = Settings::current().downloadPage;
    if (choice == CShareDlg::Chat) {
        baselib::CShareUtil::instance().dowexinshare(link, ShareTitle, ShareDescription);
    } else if (choice == CShareDlg::Moments) {
        baselib::CShareUtil::instance().dowecircleshare(link, ShareTitle, ShareDescription);
    } else if (choice == CShareDlg::CopyLink) {
        // Only the bare link is copied, without title or description, and the toast is the user's
        // only sign that it worked.
        NativeServices::current().clipboard->setText(link);
        dialogs::CToast::show(shell::CMain::instance(), "链接已复制到剪贴板！");
    }
}

} // namespace

LAYOUT_MEMBERS(CentreScreen, PersonalScreen, _btnEmail, _btnSetting, _btngzh, _btncustomer, _btnphone,
               _btnorder, _btnfavorite, _btndownload, _imgbaby, _imgMoney, _txbaby, _txMoney, _txquan,
               _txpoints, _txnummoney, _txshare, _txfeedback, _txweixin, _txwx)

void CentreScreen::initialize() {
    PersonalScreen::initialize();
    createBottomBar(PersonalTab);
}

void CentreScreen::showCentre(const QString& layoutName, const platform::ContainerPtr& parent) {
    setStatusBar(StatusBar::Light);
    // This fills the button and label members, so the lines below that touch them have to follow
    // it.
    showLayout(layoutName, parent);
    addTopStrip(*parent, HeaderStripColor);
    for (const auto& button : {_btnEmail, _btnSetting})
        button->setHitAreaExtra(30);
    for (const auto& balance : {_txquan, _txnummoney, _txpoints})
        balance->setHitAreaExtra(17);

    const model::CDownLoadData& downloads = *CGlobalData::g_dldata;
    // The number is worked out again on each visit from both download lists: 3 entries in one and
    // 4 in the other give "7".
    CGlobalData::g_userinfo->numdl = QString::number(downloads.aybdata.size() + downloads.asounddata.size());
    CGlobalData::g_skscroe->send();
    CGlobalData::g_skcount->send(sockets::CSKCount::TYPE_CLOUMNINFO);
    invalidate(FlagSkin);
}

void CentreScreen::wireServiceRows(double leftMargin, double rightMargin) {
    for (const auto& row : {_btngzh, _btncustomer, _btnphone}) {
        row->setUpState(nullptr);
        // _btngzh keeps 20 on its right whatever the caller passes. With margins of 570 and 570 it
        // reaches 570 to the left and 20 to the right, while the other two reach 570 both ways.
        row->hitAreaExtraReset(leftMargin, 20, row == _btngzh ? 20 : rightMargin, 20);
    }
    onTrigger(_btngzh, [this] { offerOfficialAccount(); });
    onTrigger(_btncustomer, [this] { dialogs::CWxCustomerDlg::showDLG(*_panelLayer); });
    onTrigger(_btnphone,
              [] { NativeServices::current().launcher->open("tel:" + Settings::current().servicePhone); });
}

void CentreScreen::wireTextRow(const LabelPtr& row, double rightMargin) {
    // The area grows only sideways, since growing up or down could make it cover a neighbouring
    // row.
    row->hitAreaExtraReset(109, 0, rightMargin, 0);
}

// Kept apart from the row's own wiring, so that a derived screen can open the same dialog from
// another control.
void CentreScreen::offerOfficialAccount() {
    dialogs::CWxGzhDlg::showDLG(*_panelLayer);
}

void CentreScreen::offerSharing() {
    // The callback is a free function that holds nothing of this screen, so it does not depend on
    // how long the screen lives.
    CShareDlg::showDLG(*_panelLayer, share);
}

} // namespace personal
