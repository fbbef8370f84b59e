#include "dialogs/promotions/CNewerRewardDlg.h"

#include "baselib/net/CSecret.h"
#include "baselib/values/UrlBuilder.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/pages/CSKBonus.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

using namespace shell;

LAYOUT_MEMBERS(CNewerRewardDlg, CEffectDlg, _btnclick)

void CNewerRewardDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    open<CNewerRewardDlg>(parent, std::move(closeHandler));
}

void CNewerRewardDlg::onStage() {
    CEffectDlg::onStage();
    buildAsset("newerreward");
    _btnclick->addEventListener(toolkit::ButtonEx::Triggered, this, &CNewerRewardDlg::claim);
    popIn();
}

void CNewerRewardDlg::claim() {
    CGlobalData::g_skbonus->sendexchange({},
                                         platform::guard(this, [this](const QString&) { openCoupons(); }));
}

void CNewerRewardDlg::openCoupons() {
    if (isClosed())
        return;
    const QString& uid = CGlobalData::g_userinfo->user_ID;
    baselib::UrlBuilder url(CQGlobal::SRV_ROOT() + "coupon.php");
    url.add("flag", "list").add("uid", uid).addBare(baselib::CSecret::getbackparamforKVZ(uid));
    bubble("webview", {{"url", url.text()}});
    closeDialog();
}

} // namespace dialogs
