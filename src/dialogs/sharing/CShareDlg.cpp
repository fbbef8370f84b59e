/*
 * Builds the share sheet from its layout and turns a press on one of three icons into a text
 * result for the close handler. Each icon and its caption are wrapped in a button control, whose
 * Select event reaches onSelect through the layout's root.
 */
#include "dialogs/sharing/CShareDlg.h"

#include "dialogs/sharing/CShareBtnCtrl.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

LAYOUT_MEMBERS(CShareDlg, CEffectDlg, _wxcircle, _wechat, _copy, _txwxcircle, _txwx, _txcopy, _btnclose)

void CShareDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    if (!shell::CQApp::bdebugflag)
        open<CShareDlg>(parent, std::move(closeHandler));
}

void CShareDlg::onStage() {
    CEffectDlg::onStage();
    buildAsset("share");
    m_choices = {std::make_shared<CShareBtnCtrl>(_wxcircle, _txwxcircle),
                 std::make_shared<CShareBtnCtrl>(_wechat, _txwx),
                 std::make_shared<CShareBtnCtrl>(_copy, _txcopy)};
    // Select does not bubble, so the asset hears it only as the icons' direct parent.
    asset->addEventListener(CShareBtnCtrl::Select, this, &CShareDlg::onSelect);
    closeOn(_btnclose, "");
    _btnclose->setHitAreaExtra(40);
    popIn();
}

void CShareDlg::onSelect(platform::Event& event) {
    const auto* icon = CShareBtnCtrl::targetOf(event);
    closeWith(icon == _wxcircle.get() ? Moments : icon == _wechat.get() ? Chat : CopyLink);
}

} // namespace dialogs
