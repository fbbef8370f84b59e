#include "baselib/values/StoragePath.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace baselib {

std::optional<QString> pathInside(const QString& folder, const QString& path) {
    if (folder.isEmpty() || path.isEmpty() || path.contains(QChar::Null))
        return std::nullopt;
    const QString root = platform::files::resolve(folder) + '/';
    const QString resolved = platform::files::resolve(path.startsWith('/') ? path : root + path);
    if (!resolved.startsWith(root) || resolved == root)
        return std::nullopt;
    return resolved;
}

std::optional<QString> storagePath(const QString& path) {
    return pathInside(platform::Runtime::current().storagePath(), path);
}

QString fileNamePart(const QString& id) {
    return QString::fromLatin1(id.toUtf8().toPercentEncoding({}, ".~", '~'));
}

} // namespace baselib
