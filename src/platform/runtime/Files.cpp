#include "platform/runtime/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <QStringTokenizer>

#include <cerrno>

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
    resolved.reserve(resolved.size() + path.size() + 1);
    for (const QStringView step : QStringTokenizer(path, u'/', Qt::SkipEmptyParts)) {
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

// Nothing for a folder that is there but cannot be listed, such as one that may be searched and not read:
// its entries are looked at one by one instead.
std::optional<QSet<QString>> linksIn(const QString& folder) {
    QSet<QString> links;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* listing = opendir(encoded.constData());
    if (!listing) {
        if (errno == ENOENT || errno == ENOTDIR)
            return links;
        return std::nullopt;
    }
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

QString Resolver::resolve(const QString& path) {
    // Resolving goes step by step, so the path's folder can be resolved once for all of its files.
    const qsizetype slash = path.lastIndexOf('/');
    const auto isLink = [this](const QString& step) { return this->isLink(step); };
    if (slash < 0)
        return resolveFrom(m_base, path, isLink);
    const QString& folder = resolveFolder(QStringView(path).left(slash + 1));
    return resolveFrom(folder, path.mid(slash + 1), isLink);
}

const QString& Resolver::resolveFolder(QStringView folder) {
    if (folder == m_lastFolder)
        return m_lastResolved;
    m_lastFolder = folder.toString();
    auto resolved = m_folders.constFind(m_lastFolder);
    if (resolved == m_folders.constEnd()) {
        const bool absolute = m_lastFolder.startsWith('/');
        resolved =
            m_folders.insert(m_lastFolder, resolveFrom(absolute ? "/" : m_base, m_lastFolder,
                                                       [this](const QString& step) { return isLink(step); }));
    }
    m_lastResolved = *resolved;
    return m_lastResolved;
}

bool Resolver::isLink(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QStringView folder = slash == 0 ? QStringView(u"/") : QStringView(path).left(slash);
    // The paths of a list lie in few folders, and each step of a path in another one: recalling the last
    // few spares making a key for each step.
    auto recent = std::find_if(m_recent.begin(), m_recent.end(),
                               [&](const Listing& listing) { return listing.folder == folder; });
    if (recent == m_recent.end()) {
        const QString key = folder.toString();
        auto links = m_links.find(key);
        if (links == m_links.end()) {
            links = m_links.insert(key, linksIn(key));
            m_recent.fill({});
        }
        std::rotate(m_recent.begin(), m_recent.end() - 1, m_recent.end());
        recent = m_recent.begin();
        *recent = {key, &*links};
    }
    if (!recent->links || !*recent->links)
        return QFileInfo(path).isSymLink();
    const QSet<QString>& links = **recent->links;
    return !links.isEmpty() && links.contains(path.mid(slash + 1));
}

} // namespace platform::files
