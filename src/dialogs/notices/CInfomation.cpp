/*
 * Serves as two popups in one: a spinner to wait behind, or a panel with an OK button. The
 * constructor makes the parts of both, and setMode chooses which ones show. showWait and showDLG
 * each create a popup, show it through doModal and then set the mode.
 */
#include "dialogs/notices/CInfomation.h"

#include "dialogs/notices/CLoading.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/root/CMain.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/lyrics/CWView.h"

namespace dialogs {

using namespace shell;
using namespace toolkit;

CInfomation::CInfomation() {
    // The parts are laid out in UI units, and this scale stretches them to the view.
    setScaleX(CQGlobal::VIEW_WIDTH / CQGlobal::UI_WIDTH);
    setScaleY(CQGlobal::VIEW_HEIGHT / CQGlobal::UI_HEIGHT);

    _bk = add<MyImageEx>(CQApp::texture("kuang03-2"));
    _bk->setScale9Grid(DEFAULT_SCALE9_GRID1);
    _bk->setAlpha(0.9);
    CPosUtil::setPos(_bk, 0, 0, CQGlobal::UI_WIDTH, 400);

    _btnOK = add<MyButtonEx>(CQApp::texture("button03-1 copy"), "确　定");
    _btnOK->setScale9Grid(model::CMacro::DEFAULT_SCALE93_BAR);
    _btnOK->setTextFormat(model::CFMacro::TEXTFROMAT_42());
    _btnOK->addEventListener(ButtonEx::Triggered, this, [this] { closeDialog(1); });
    CPosUtil::setPos(_btnOK, 220, 280, 200, 55);

    _loading = add<CLoading>();
    // Has to come before the correction below, which starts from the spinner's horizontal scale.
    // With the popup scaled 1.5 by 2, the vertical scale becomes 0.75 of the horizontal one, and
    // 0.75 * 2 = 1.5 matches.
    CPosUtil::setPos(_loading, 287, 44, 65, 65);

    // The popup is stretched to the stage's shape, but the spinner must stay round.
    _loading->setScaleY(_loading->scaleX() * scaleX() / scaleY());
}

std::shared_ptr<CInfomation> CInfomation::showWait(CloseHandler closeHandler, bool modal) {
    const auto popup = std::make_shared<CInfomation>();
    popup->doModal(modal, std::move(closeHandler));
    popup->setMode(1);
    popup->_loading->initialize();
    return popup;
}

void CInfomation::closeWait(int code) {
    // showWait only returns its popup, while this closes the one held in CQApp::wait and does
    // nothing when there is none.
    if (const auto popup = CQApp::wait)
        popup->closeDialog(code);
}

std::shared_ptr<CInfomation> CInfomation::showDLG(const QString&, const QString&, int,
                                                  CloseHandler closeHandler, int) {
    // In these cases nothing is shown and the handler is never called, so a caller must expect
    // null.
    if (web::CWView::g_webview || (CMain::instance() && CMain::instance()->checkIntroduce()))
        return nullptr;
    const auto popup = std::make_shared<CInfomation>();
    popup->doModal(true, std::move(closeHandler));
    popup->setMode(0);
    return popup;
}

// Brings back the button that the waiting mode hides, so the user can leave while the spinner
// shows.
void CInfomation::showquit() {
    _btnOK->setText("退 出");
    _btnOK->setVisible(true);
}

void CInfomation::setMode(int value) {
    // Mode 0 is the panel with its button; any other value is the spinner alone.
    _bk->setVisible(value == 0);
    _btnOK->setVisible(value == 0);
    _loading->setVisible(value != 0);
}

} // namespace dialogs
