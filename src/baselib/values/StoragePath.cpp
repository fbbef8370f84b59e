/*
 * Resolves a path and gives it back only if the result lies below the resolved folder. Both
 * entries, the single call and the PathsInside object, share the test in inside and differ only in
 * how they resolve. The comparison is between texts, so both sides must be resolved first.
 */
#include "baselib/values/StoragePath.h"

#include "platform/runtime/Runtime.h"

namespace baselib {
namespace {

// With a trailing "/"; empty for no folder, or one that cannot be resolved.
QString resolvedRoot(const QString& folder) {
    const auto resolved = folder.isEmpty() ? std::nullopt : platform::files::resolve(folder);
    if (!resolved)
        return {};
    return resolved->endsWith('/') ? *resolved : *resolved + '/';
}

// The folder itself, without its "/", for the resolvers.
QString folderOf(const QString& root) {
    // The root "/" stays as it is, since chopping it would leave an empty text.
    return root.size() <= 1 ? root : root.chopped(1);
}

template <class Resolve>
std::optional<QString> inside(const QString& root, const QString& path, Resolve resolve) {
    if (root.isEmpty() || path.isEmpty() || path.contains(QChar::Null))
        return std::nullopt;
    auto resolved = resolve(path);
    // The "/" at the end of the root matters: with "/data/a/" neither "/data/ab" nor the folder
    // "/data/a" itself passes.
    if (!resolved || !resolved->startsWith(root))
        return std::nullopt;
    return resolved;
}

} // namespace

std::optional<QString> pathInside(const QString& folder, const QString& path) {
    const QString root = resolvedRoot(folder);
    return inside(root, path,
                  [&](const QString& given) { return platform::files::resolve(given, folderOf(root)); });
}

std::optional<QString> storagePath(const QString& path) {
    return pathInside(platform::Runtime::current().storagePath(), path);
}

// m_resolver is built from m_root, so m_root must stay declared before it.
PathsInside::PathsInside(const QString& folder)
    : m_root(resolvedRoot(folder)), m_resolver(folderOf(m_root)) {}

PathsInside PathsInside::storage() {
    return PathsInside(platform::Runtime::current().storagePath());
}

std::optional<QString> PathsInside::operator()(const QString& path) {
    return inside(m_root, path, [this](const QString& given) { return m_resolver.resolve(given); });
}

QString fileNamePart(const QString& id) {
    // "." and "~" would otherwise be left as they are. Encoding "~" as well keeps different ids
    // apart: "a.b" becomes "a~2Eb", and "a~2Eb" becomes "a~7E2Eb".
    return QString::fromLatin1(id.toUtf8().toPercentEncoding({}, ".~", '~'));
}

} // namespace baselib
