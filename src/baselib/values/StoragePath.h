#pragma once

// Turns a path that came from outside (the save file, an archive, a page, the server) into an absolute one,
// provided that it stays inside its folder.

#include <QString>

#include <optional>

namespace baselib {

// Nothing when the path leads to the folder itself or out of it, by "..", by a link or by being an absolute
// path elsewhere. The file need not exist.
std::optional<QString> pathInside(const QString& folder, const QString& path);

// The same for private storage.
std::optional<QString> storagePath(const QString& path);

// An id as part of a file name: every byte but ASCII letters, digits, "-" and "_" becomes "~" and two
// hexadecimal digits.
QString fileNamePart(const QString& id);

} // namespace baselib
