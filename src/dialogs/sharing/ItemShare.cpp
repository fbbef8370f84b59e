/*
 * Acts on the sheet's choice in one pass: it drops an empty choice, refuses an item without a link
 * with a toast, and otherwise copies the link or hands link, title and text to WeChat sharing.
 */
#include "dialogs/sharing/ItemShare.h"

#include "baselib/net/CShareUtil.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/sharing/CShareDlg.h"
#include "model/items/CCBaseData.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/NativeServices.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "socket/statistics/CSKShareCount.h"

namespace dialogs {

void ItemShare::send(const model::CCBaseData& item, const QString& choice) const {
    // Tested before the link, so that a cancelled sheet shows no toast.
    if (choice.isEmpty())
        return;
    if (link.isEmpty()) {
        CToast::show(shell::CMain::instance(), "该产品不支持分享哦！");
        return;
    }
    if (choice == CShareDlg::CopyLink) {
        platform::Runtime::current().services().clipboard->setText(link);
        CToast::show(shell::CMain::instance(), "链接已复制到剪贴板！");
        return;
    }
    shell::CQApp::id206 = item.id;
    if (choice == CShareDlg::Moments)
        baselib::CShareUtil::instance().dowecircleshare(link, item.title, item.desc);
    else
        baselib::CShareUtil::instance().dowexinshare(link, item.title, item.desc);
    // Copying the link has returned by now, so only the two WeChat choices are counted.
    shell::CGlobalData::g_sksharecount->send(column, typeId, item.id);
}

} // namespace dialogs
