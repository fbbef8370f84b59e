#include "shell/startup/CFilezip.h"

#include "baselib/values/StoragePath.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ZipArchive.h"

namespace shell {

using namespace platform;

namespace {

// False when the storage failed. An entry that leads outside it is skipped, and is no reason to try again.
bool store(const ZipEntry& entry) {
    const auto target = baselib::storagePath(entry.name);
    if (!target) {
        trace("Skipped an archive entry outside private storage: " + entry.name);
        return true;
    }
    return entry.name.endsWith('/') ? files::makeFolder(*target) : files::write(*target, entry.content);
}

} // namespace

void CFilezip::unzip(const QString& path, std::function<void()> onUnpacked) {
    m_onUnpacked = std::move(onUnpacked);
    Clock::later(this, [this, path] { copyArchive(path); });
}

void CFilezip::copyArchive(const QString& path) {
    const auto bytes = files::read(Runtime::packagePath() + '/' + path);
    const QString copy = Runtime::current().storagePath() + '/' + path.section('/', -1);
    if (!bytes || !files::write(copy, *bytes)) {
        trace("Cannot copy the archive " + path);
        return;
    }
    trace("已加载--100%");
    Clock::later(this, [this, copy] { unpack(copy); });
}

void CFilezip::unpack(const QString& copy) {
    const auto entries = readZipArchive(copy);
    bool complete = entries.has_value();
    if (entries) {
        trace("加载完成");
        for (const ZipEntry& entry : *entries)
            complete = store(entry) && complete;
    }
    Clock::later(this, [this, copy, complete] {
        files::remove(copy);
        if (complete)
            callOnce(m_onUnpacked);
    });
}

} // namespace shell
