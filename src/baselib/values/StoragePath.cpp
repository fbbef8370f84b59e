#include "baselib/values/StoragePath.h"

#include "platform/runtime/Runtime.h"

namespace baselib {
namespace {

QString resolvedRoot(const QString& folder) {
    return folder.isEmpty() ? QString() : platform::files::resolve(folder) + '/';
}

template <class Resolve>
std::optional<QString> inside(const QString& root, const QString& path, Resolve resolve) {
    if (root.isEmpty() || path.isEmpty() || path.contains(QChar::Null))
        return std::nullopt;
    const QString resolved = resolve(path);
    if (!resolved.startsWith(root) || resolved == root)
        return std::nullopt;
    return resolved;
}

} // namespace

std::optional<QString> pathInside(const QString& folder, const QString& path) {
    const QString root = resolvedRoot(folder);
    return inside(root, path, [&](const QString& relative) {
        return platform::files::resolve(relative.startsWith('/') ? relative : root + relative);
    });
}

std::optional<QString> storagePath(const QString& path) {
    return pathInside(platform::Runtime::current().storagePath(), path);
}

PathsInside::PathsInside(const QString& folder) : m_root(resolvedRoot(folder)), m_resolver(m_root) {}

PathsInside PathsInside::storage() {
    return PathsInside(platform::Runtime::current().storagePath());
}

std::optional<QString> PathsInside::operator()(const QString& path) {
    return inside(m_root, path, [this](const QString& relative) { return m_resolver.resolve(relative); });
}

QString fileNamePart(const QString& id) {
    return QString::fromLatin1(id.toUtf8().toPercentEncoding({}, ".~", '~'));
}

} // namespace baselib
