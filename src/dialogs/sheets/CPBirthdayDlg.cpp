/*
 * Frames the native date picker with a cancel and a confirm label. The picker is started on iOS
 * once the sheet is shown, and both labels take it away before the sheet closes; confirming also
 * turns the picker's text into the result.
 */
#include "dialogs/sheets/CPBirthdayDlg.h"

#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

using namespace shell;

LAYOUT_MEMBERS(CPBirthdayDlg, PickerSheet, _btncancel, _txconfirm)

void CPBirthdayDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    if (!CQApp::bdebugflag)
        open<CPBirthdayDlg>(parent, std::move(closeHandler));
}

void CPBirthdayDlg::onStage() {
    PickerSheet::onStage();
    buildAsset("selectbirthday");
    addFiller(0, 200, CQGlobal::UI_WIDTH, 440);
    onPress(*_btncancel, [this] {
        CExchageInfo::instance().rmdataPickfunc();
        closeWith("");
    });
    onPress(*_txconfirm, [this] {
        onselect();
        closeDialog();
    });
    show();
    if (CQApp::getIOS())
        CExchageInfo::instance().dataPickfunc(nullptr);
}

void CPBirthdayDlg::onselect() {
    CExchageInfo::instance().rmdataPickfunc();
    const QStringList parts = CExchageInfo::instance().dataString.split('-');
    // "2020-05-01" splits into three parts and becomes "2020 年 05 月 01 日"; a text with fewer than
    // three, such as the empty one, gives no date.
    _result = parts.size() < 3 ? QString("") : QString("%1 年 %2 月 %3 日").arg(parts[0], parts[1], parts[2]);
}

} // namespace dialogs
