#include "platform/runtime/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

namespace platform::files {
namespace {

bool makeParent(const QString& path) {
    return !path.isEmpty() && makeFolder(QFileInfo(path).path());
}

} // namespace

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

qint64 size(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() ? file.size() : 0;
}

std::optional<QByteArray> read(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return makeParent(path) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

bool append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return (file.exists() || makeParent(path)) && file.open(QIODevice::Append | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size();
}

bool makeFolder(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

bool remove(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir() && !file.isSymLink())
        return QDir(path).removeRecursively();
    return (!file.exists() && !file.isSymLink()) || QFile::remove(path);
}

QStringList list(const QString& folder) {
    QStringList found;
    if (!isFolder(folder))
        return found;
    for (QDirIterator entry(folder, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        found << QDir(folder).relativeFilePath(entry.next());
    found.sort();
    return found;
}

QString resolve(const QString& path) {
    // Step by step, because a ".." behind a link leaves the link's target, not the link's folder.
    QString resolved = path.startsWith('/') ? "/" : QDir::currentPath();
    for (const QString& step : path.split('/', Qt::SkipEmptyParts)) {
        resolved = QDir::cleanPath(resolved + '/' + step);
        const QFileInfo file(resolved);
        if (file.isSymLink())
            resolved = file.exists() ? file.canonicalFilePath() : file.symLinkTarget();
    }
    return resolved;
}

} // namespace platform::files
