#pragma once

// Turns a path that came from outside (the save file, an archive, a page, the server) into an absolute one,
// provided that it stays inside its folder.

#include "platform/runtime/Files.h"

#include <QString>

#include <optional>

namespace baselib {

// Nothing when the path leads to the folder itself or out of it, by "..", by a link or by being an absolute
// path elsewhere, or when it cannot be resolved (platform::files::resolve). The file need not exist. The path
// returned is resolved: acting on it follows no link.
std::optional<QString> pathInside(const QString& folder, const QString& path);

// The same for private storage.
std::optional<QString> storagePath(const QString& path);

// The same check for a long list of paths, such as a section of the save file, with the same answers: the
// folder is resolved once, and each folder below it is read once rather than each file looked at. It may be
// made on one thread and moved to another.
class PathsInside {
public:
    explicit PathsInside(const QString& folder);
    PathsInside(PathsInside&&) noexcept = default;
    PathsInside& operator=(PathsInside&&) noexcept = default;
    PathsInside(const PathsInside&) = delete;
    PathsInside& operator=(const PathsInside&) = delete;
    ~PathsInside() = default;

    // For private storage.
    static PathsInside storage();

    std::optional<QString> operator()(const QString& path);

private:
    // Resolved, with a trailing "/"; empty for no folder.
    QString m_root;
    platform::files::Resolver m_resolver;
};

// An id as part of a file name: every byte but ASCII letters, digits, "-" and "_" becomes "~" and two
// hexadecimal digits.
QString fileNamePart(const QString& id);

} // namespace baselib
