#include "personal/settings/SettingsScreen.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/StoragePath.h"
#include "dialogs/notices/CAlertDlg.h"
#include "dialogs/notices/CToast.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/storage/CDataManager.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/account/CSKLogout.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

using dialogs::CToast;
using media::CMainData;
using shell::CGlobalData;
using shell::CQApp;

namespace {

constexpr double Megabyte = 1024 * 1024;

// A table that lists a missing file is no longer trusted, and is emptied.
qint64 measureCache() {
    qint64 total = 0;
    for (const media::CacheEntry& entry : CMainData::g_ncacheTable->aCacheTable()) {
        const auto file = baselib::storagePath(entry.pic);
        if (!file || !platform::files::exists(*file)) {
            CMainData::g_ncacheTable->clear();
            return 0;
        }
        total += platform::files::size(*file);
    }
    return total;
}

} // namespace

LAYOUT_MEMBERS(SettingsScreen, PersonalScreen, _btnback, _btnmemory, _btnabout, _btnevaluate, _txmemory,
               _txabout, _txevaluate, _txversion)

void SettingsScreen::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    setStatusBar(StatusBar::Dark);
    showLayout("settings");
    _txversion->setText(CGlobalData::g_dataManager->m_version);
    showCacheSize();

    _btnback->setHitAreaExtra(35);
    _txmemory->setHitAreaExtraLeft(RowReach);
    _txabout->setHitAreaExtraRight(RowReach);
    _txevaluate->setHitAreaExtraRight(RowReach);
    onTrigger(_btnback, raising("back"));
    wireRow(_btnmemory, _txmemory, [this] { offerClearing(); });
    wireRow(_btnevaluate, _txevaluate, [this] { CToast::show(_panelLayer, "感谢您的鼓励，谢谢!"); });
    wireRow(_btnabout, _txabout, [this] {
        CQApp::webviewback = "setting";
        openPage("html/about.html?uid=");
    });
    invalidate(FlagSkin);
}

void SettingsScreen::removedFromStageHandler() {
    setStatusBar(StatusBar::Light);
    PersonalScreen::removedFromStageHandler();
}

void SettingsScreen::confirm(const QString& question, const QString& caption, const Action& action) {
    dialogs::CAlertDlg::showDLG(*_panelLayer, question, "取消", caption,
                                platform::guard(this, [action](const QVariant& result) {
                                    if (result.toString() == "1")
                                        action();
                                }));
}

void SettingsScreen::showCacheSize() {
    _txmemory->setText(baselib::fixedText(measureCache() / Megabyte, 2) + "M");
}

void SettingsScreen::offerClearing() {
    if (CMainData::g_ncacheTable->aCacheTable().empty()) {
        CToast::show(_panelLayer, "没有内容需要清空!");
        return;
    }
    confirm("确定要立刻开始清理吗？", m_clearCaption, [this] {
        CMainData::g_ncacheTable->clear();
        CToast::show(_panelLayer, "清理成功!");
        showCacheSize();
    });
}

void SettingsScreen::setDataReminder(bool on) {
    CQApp::bnetworkflag = on;
    if (on)
        CQApp::bmessageplay = true;
}

void SettingsScreen::setSkipIntro(bool on) {
    CQApp::bskipflag = on;
    CGlobalData::g_skregister1->send();
    awaitReply();
}

void SettingsScreen::offerLogout() {
    confirm("确定要退出登录吗？", "确定", [this] { CGlobalData::g_sklogout->send(raising("personaldef")); });
}

} // namespace personal
