#pragma once

// The new user's red packet. Claiming it raises "webview" with the coupon list, whatever the server answers.

#include "dialogs/base/CEffectDlg.h"

namespace dialogs {

class CNewerRewardDlg : public CEffectDlg {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void claim();
    void openCoupons();

    std::shared_ptr<toolkit::MyButtonEx> _btnclick;
};

} // namespace dialogs
