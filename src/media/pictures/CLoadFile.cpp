/*
 * Finds the bytes of one picture and decodes them on a timer. loadpic asks the cache table first
 * and otherwise starts a download or opens the address as a local path; cacheLoadfile leads a
 * stored download back into loadfile1, where local files enter too. One timer serves both the wait
 * for a decoding slot and the decoding itself, so cancel, which precedes each new load, stops
 * either.
 */
#include "media/pictures/CLoadFile.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/StoragePath.h"
#include "baselib/values/WebAddress.h"
#include "dialogs/notices/CToast.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/cache/CPreNCacheTable.h"
#include "media/pictures/CDownloadManager.h"
#include "platform/clock/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/root/CMain.h"

#include <QRandomGenerator>

namespace media {

namespace {

constexpr qint64 DecodeSpacing = 20;

// Spreads the decodes of waiting loaders, so that a screenful of new tiles does not decode in one frame.
qint64 nextDecodeDelay() {
    static qint64 freeFrom = 0;
    const qint64 now = platform::Clock::now();
    // The next free slot is shared by all loaders. Three calls at time 1000 get delays of 0, 20
    // and 40; once the slots have passed, the delay is 0 again.
    const qint64 start = std::max(now, freeFrom);
    freeFrom = start + DecodeSpacing;
    return start - now;
}

std::optional<QByteArray> readLocalPicture(const QString& path) {
    const auto absolute = path.contains("images")
                              ? baselib::storagePath(path)
                              : baselib::pathInside(platform::Runtime::packagePath(), path);
    return absolute ? platform::files::read(*absolute) : std::nullopt;
}

} // namespace

QString CLoadFile::saveName(const QString& kind, const QString& extension) {
    return "images/" + kind + QString::number(platform::Clock::wallTime().toMSecsSinceEpoch()) +
           baselib::numberText(QRandomGenerator::global()->generateDouble()) + extension;
}

void CLoadFile::loadpic(const QString& url, const QString& savefile) {
    if (url.isEmpty())
        return;
    if (const QString stored = CMainData::g_ncacheTable->checkurl(url); !stored.isEmpty()) {
        if (loadfile1(stored))
            return;
        // The table named a file that cannot be read, so the entry goes and the address is loaded
        // afresh below.
        CMainData::g_ncacheTable->removeurl(url);
    }
    if (baselib::isWebAddress(url))
        loadpic1(url, savefile);
    else
        loadfile1(url);
}

void CLoadFile::loadpic1(const QString& url, const QString& savefile) {
    if (!baselib::isWebAddress(url))
        return;
    cancel();
    m_url = url;
    const QString name = savefile.isEmpty() ? saveName() : savefile;
    if (!CMainData::g_prencacheTable->pushdata(url, name, this))
        return;
    CMainData::g_downloadManager->download(url, name, platform::guard(this, [url](int) {
                                               dialogs::CToast::show(shell::CMain::instance(),
                                                                     "文件加载失败：" + url);
                                           }));
}

bool CLoadFile::loadfile1(const QString& path) {
    cancel();
    const auto bytes = readLocalPicture(path);
    if (!bytes)
        return false;
    // The old bitmap is let go only once the new bytes are in hand; a failed read leaves it in
    // place.
    bitmapData = {};
    m_url = path;
    // Even without a delay the decoding runs on a later turn, so CLDImage::loadfile can store its
    // address after this call and before Complete arrives.
    m_decoding.start(0, [this, bytes = *bytes] { decode(bytes); });
    return true;
}

void CLoadFile::cacheLoadfile(const QString& path) {
    // Asking the table again makes a loader that has since turned to another address ignore this
    // file.
    if (CMainData::g_ncacheTable->checkurl(m_url) == path)
        m_decoding.start(nextDecodeDelay(), [this, path] { loadfile1(path); });
}

void CLoadFile::cancel() {
    m_decoding.stop();
    m_url.clear();
}

void CLoadFile::decode(const QByteArray& bytes) {
    bitmapData = platform::bitmap::decode(bytes);
    // Bytes that cannot be decoded raise nothing, so a listener to Complete finds a picture in the
    // bitmap.
    if (!bitmapData.isNull())
        dispatchEventWith(platform::Event::Complete);
}

} // namespace media
