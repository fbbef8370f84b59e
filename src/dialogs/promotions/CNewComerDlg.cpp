#include "dialogs/promotions/CNewComerDlg.h"

#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

LAYOUT_MEMBERS(CNewComerDlg, CEffectDlg, _btnregister, _btndenglu, _btnclose)

void CNewComerDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    open<CNewComerDlg>(parent, std::move(closeHandler));
}

void CNewComerDlg::onStage() {
    CEffectDlg::onStage();
    buildAsset("newcomer");
    leaveOn(*_btnregister, "register");
    leaveOn(*_btndenglu, "denglu");
    closeOn(_btnclose);
    _btnclose->setHitAreaExtra(40);
    popIn();
}

void CNewComerDlg::leaveOn(toolkit::MyButtonEx& button, const char* event) {
    button.addEventListener(toolkit::ButtonEx::Triggered, this, [this, event] {
        bubble(event);
        closeDialog();
    });
}

} // namespace dialogs
