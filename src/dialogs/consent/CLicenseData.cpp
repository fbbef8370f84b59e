/*
 * Turns the name of a package file into a path and reads that file as UTF-8.
 */
#include "dialogs/consent/CLicenseData.h"

#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <QUrl>

namespace dialogs {

using namespace platform;

CLicenseData::CLicenseData(const QString& license, const QString& logFile) : log(logFile) {
    if (log.isEmpty())
        loadfile(license);
}

void CLicenseData::loadfile(const QString& license) {
    // An empty name is only traced, and the path set before stays in use.
    if (license.isEmpty())
        trace("没有提供协议的文件路径");
    else
        log = Runtime::packagePath() + '/' + license;
}

QString CLicenseData::logURI() const {
    return QUrl::fromLocalFile(log).toString();
}

QString CLicenseData::read() const {
    const auto bytes = files::read(log);
    // A missing file passes silently; the trace is for one that exists but gives no bytes.
    if (!bytes && files::exists(log))
        trace("Cannot read " + log);
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

} // namespace dialogs
