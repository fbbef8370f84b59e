#pragma once

// Files and folders by absolute path. Nothing here throws: a failure is false or an empty result. Whatever
// writes a file makes its missing folders first.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <optional>

namespace platform::files {

bool exists(const QString& path);
bool isFolder(const QString& path);

// 0 for a missing file.
qint64 size(const QString& path);

std::optional<QByteArray> read(const QString& path);

// Writes a temporary file and renames it, so a failed or interrupted write keeps the earlier file.
bool write(const QString& path, const QByteArray& bytes);
bool append(const QString& path, const QByteArray& bytes);

bool makeFolder(const QString& path);

// A file, or a folder with everything in it. Removing what is not there succeeds.
bool remove(const QString& path);

// The files below a folder, at any depth, as paths relative to it, in name order.
QStringList list(const QString& folder);

// The path without ".", ".." and links, as far as it exists.
QString resolve(const QString& path);

// Resolves many paths as resolve() does, for a list of paths in few folders. It resolves each folder once,
// and learns which entries are links by reading each folder once, so that the files of a large folder cost
// one pass over it instead of a look at each. Whatever changes on disk while it lives may go unseen.
class Resolver {
public:
    // Relative paths are taken from this folder, which is resolved already.
    explicit Resolver(QString folder) : m_base(std::move(folder)) {}

    QString resolve(const QString& path);

private:
    struct Listing {
        QString folder;
        const std::optional<QSet<QString>>* links = nullptr;
    };

    const QString& resolveFolder(QStringView folder);
    bool isLink(const QString& path);

    QString m_base;

    // The folders of the paths so far, as given and resolved; the last one again, since lists tend to stay
    // in one folder.
    QHash<QString, QString> m_folders;
    QString m_lastFolder;
    QString m_lastResolved;

    // The names of the links in each folder read so far: none for a folder that is missing, nothing for one
    // that cannot be read.
    QHash<QString, std::optional<QSet<QString>>> m_links;

    // The folders asked for last, most recent first. Inserting into m_links may move its values, so these
    // are forgotten whenever it grows.
    std::array<Listing, 4> m_recent;
};

} // namespace platform::files
