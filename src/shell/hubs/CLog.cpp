/*
 * Both channels put the owner before the message and mask the message, not the owner. The file
 * channel works only after clear() has created the file, and path() is worked out anew at each
 * call.
 */
#include "shell/hubs/CLog.h"

#include "baselib/core/CSingleton.h"
#include "baselib/values/UrlBuilder.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <QUrl>

namespace shell {

CLog& CLog::instance() {
    return baselib::CSingleton::getInstanceOrCreate<CLog>();
}

void CLog::clear() {
    platform::files::write(path(), {});
}

void CLog::traceLog(const QString& owner, const QString& message) {
    platform::trace(owner + ' ' + baselib::maskSecrets(message));
}

QString CLog::logURI() const {
    return QUrl::fromLocalFile(path()).toString();
}

void CLog::append(const QString& owner, const QStringList& values) {
    const QString file = path();
    if (!platform::files::exists(file))
        return;
    // Read once, so the four parts belong to the same moment. They are not padded: 9:05:07 and 3
    // ms gives "[9:5:7:3]".
    const QTime now = platform::Clock::wallTime().time();
    const QString time =
        QString("[%1:%2:%3:%4]").arg(now.hour()).arg(now.minute()).arg(now.second()).arg(now.msec());
    // Joined before masking, so maskSecrets() sees the whole text.
    const QString line = time + '[' + owner + ']' + baselib::maskSecrets(values.join(',')) + '\n';
    platform::files::append(file, line.toUtf8());
}

QString CLog::path() const {
    return m_path.isEmpty() ? platform::Runtime::current().storagePath() + "/application.log" : m_path;
}

} // namespace shell
