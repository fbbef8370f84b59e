/*
 * Runs what both settings designs share: the rows, the cache size, the two flags and the logout.
 * The cache size is found by copying the table's file names, adding up the file sizes in the
 * background and bringing the result back to the label. Clearing and logging out both pass through
 * confirm first. Derived screens call the base handler first when added and last when removed.
 */
#include "personal/settings/SettingsScreen.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/StoragePath.h"
#include "dialogs/notices/CAlertDlg.h"
#include "dialogs/notices/CToast.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/storage/CDataManager.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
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

// A double, so that dividing a byte count by it keeps the fraction.
constexpr double Megabyte = 1024 * 1024;

struct Measured {
    qint64 bytes = 0;

    // The first listed file that is not there.
    std::optional<QString> missing;
};

// Off the main thread.
Measured measure(const QString& storage, const QStringList& files) {
    baselib::PathsInside inStorage(storage);
    Measured measured;
    for (const QString& pic : files) {
        const auto file = inStorage(pic);
        // A name that yields no path inside the storage counts as missing too. The first such file
        // ends the work, since a partial sum is of no use.
        if (!file || !platform::files::exists(*file))
            return {.missing = pic};
        measured.bytes += platform::files::size(*file);
    }
    return measured;
}

// The table may have changed while its files were looked at.
bool stillListedAndMissing(const QString& pic) {
    for (const media::CacheEntry& entry : CMainData::g_ncacheTable->aCacheTable()) {
        if (entry.pic == pic) {
            const auto file = baselib::storagePath(pic);
            return !file || !platform::files::exists(*file);
        }
    }
    // The entry was dropped in the meantime, so its missing file says nothing against the table.
    return false;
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
        // Set before the page opens, so that the way back is already known when it shows.
        CQApp::webviewback = "setting";
        openPage("html/about.html?uid=");
    });
    invalidate(FlagSkin);
}

void SettingsScreen::removedFromStageHandler() {
    // Expires the weak reference held by a running measurement, whose result then leaves the label
    // alone.
    m_measurement.reset();
    setStatusBar(StatusBar::Light);
    PersonalScreen::removedFromStageHandler();
}

void SettingsScreen::confirm(const QString& question, const QString& caption, const Action& action) {
    dialogs::CAlertDlg::showDLG(*_panelLayer, question, "取消", caption,
                                platform::guard(this, [action](const QVariant& result) {
                                    // Any result other than "1" drops the action.
                                    if (result.toString() == "1")
                                        action();
                                }));
}

// A long-time user's table lists tens of thousands of files, which take longer than a frame to look at, so
// the size shows once they have been. A table that lists a missing file is no longer trusted, and is emptied
// even if the screen has been left meanwhile.
void SettingsScreen::showCacheSize() {
    // The names are copied here, so the background work does not touch the table while it may
    // change.
    QStringList files;
    files.reserve(static_cast<qsizetype>(CMainData::g_ncacheTable->aCacheTable().size()));
    for (const media::CacheEntry& entry : CMainData::g_ncacheTable->aCacheTable())
        files << entry.pic;

    // Leaving, or measuring again, makes this measurement's size stale.
    m_measurement = std::make_unique<platform::Object>();
    // With nothing to look at, the size is shown at once.
    if (files.isEmpty()) {
        showSize(0);
        return;
    }
    // Blank until the result comes, so an old size is not taken for the new one.
    _txmemory->setText({});
    platform::Background::run(
        this,
        [storage = platform::Runtime::current().storagePath(), files = std::move(files)] {
            return measure(storage, files);
        },
        [this, current = platform::WeakObject(m_measurement.get())](const Measured& measured) {
            // The missing file is checked again before the table is emptied, because the report
            // may be out of date. Emptying does not depend on the current measurement; only the
            // label does.
            if (measured.missing && stillListedAndMissing(*measured.missing)) {
                CMainData::g_ncacheTable->clear();
                if (!current.expired())
                    showSize(0);
            } else if (!current.expired()) {
                // A file was missing but is now back or no longer listed, so the sum is incomplete
                // and the measurement starts over with a fresh list.
                measured.missing ? showCacheSize() : showSize(measured.bytes);
            }
        });
}

// For example, 1572864 bytes divided by 1048576 give 1.5 megabytes.
void SettingsScreen::showSize(qint64 bytes) {
    _txmemory->setText(baselib::fixedText(bytes / Megabyte, 2) + "M");
}

void SettingsScreen::offerClearing() {
    if (CMainData::g_ncacheTable->aCacheTable().size() == 0) {
        CToast::show(_panelLayer, "没有内容需要清空!");
        return;
    }
    confirm("确定要立刻开始清理吗？", m_clearCaption, [this] {
        CMainData::g_ncacheTable->clear();
        CToast::show(_panelLayer, "清理成功!");
        // Measuring again also makes a measurement still under way stale, so it cannot bring back
        // the old size.
        showCacheSize();
    });
}

void SettingsScreen::setDataReminder(bool on) {
    CQApp::bnetworkflag = on;
    // Switching the reminder off leaves this flag as it is.
    if (on)
        CQApp::bmessageplay = true;
}

void SettingsScreen::setSkipIntro(bool on) {
    // The flag is stored before the request goes out, and the screen then waits for the reply.
    CQApp::bskipflag = on;
    CGlobalData::g_skregister1->send();
    awaitReply();
}

void SettingsScreen::offerLogout() {
    confirm("确定要退出登录吗？", "确定", [this] { CGlobalData::g_sklogout->send(raising("personaldef")); });
}

} // namespace personal
