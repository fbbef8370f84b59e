#include "platform/runtime/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {
namespace {

bool makeParent(const QString& path) {
    return !path.isEmpty() && makeFolder(QFileInfo(path).path());
}

// Step by step from an absolute, resolved folder, because a ".." behind a link leaves the link's target, not
// the link's folder.
template <class IsLink>
QString resolveFrom(QString resolved, const QString& path, IsLink isLink) {
    for (const QStringView step : QStringView(path).split('/', Qt::SkipEmptyParts)) {
        // Adding a plain name keeps the path clean.
        if (step == u"." || step == u"..") {
            resolved = QDir::cleanPath(resolved + '/' + step.toString());
        } else {
            if (!resolved.endsWith('/'))
                resolved += '/';
            resolved += step;
        }
        if (isLink(resolved)) {
            const QFileInfo link(resolved);
            resolved = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
        }
    }
    return resolved;
}

QSet<QString> linksIn(const QString& folder) {
    QSet<QString> links;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* listing = opendir(encoded.constData());
    if (!listing)
        return links;
    while (const dirent* entry = readdir(listing)) {
        bool link = entry->d_type == DT_LNK;
        struct stat status {};
        if (entry->d_type == DT_UNKNOWN)
            link = fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISLNK(status.st_mode);
        if (link)
            links.insert(QFile::decodeName(entry->d_name));
    }
    closedir(listing);
    return links;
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
    return resolveFrom(path.startsWith('/') ? "/" : QDir::currentPath(), path,
                       [](const QString& step) { return QFileInfo(step).isSymLink(); });
}

QString Resolver::resolve(const QString& path, const QString& folder) {
    return resolveFrom(path.startsWith('/') ? "/" : folder, path,
                       [this](const QString& step) { return isLink(step); });
}

bool Resolver::isLink(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = slash == 0 ? "/" : path.left(slash);
    auto links = m_links.find(folder);
    if (links == m_links.end())
        links = m_links.insert(folder, linksIn(folder));
    return links->contains(path.mid(slash + 1));
}

} // namespace platform::files
