#pragma once

// Reads a whole zip archive into memory. Entry names are the archive's own: check them before using them
// as paths.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

struct ZipEntry {
    // A folder's name ends with "/".
    QString name;
    QByteArray content;
};

// In archive order; nothing for a missing or damaged archive.
std::optional<std::vector<ZipEntry>> readZipArchive(const QString& path);

} // namespace platform
