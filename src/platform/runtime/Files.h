#pragma once

// Files and folders by absolute path. Nothing here throws: a failure is false or an empty result. Whatever
// writes a file makes its missing folders first.

#include <QByteArray>
#include <QStringList>

#include <memory>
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

// The path without ".", "..", repeated "/" and links, walked a name at a time as the system walks it: a
// link's target takes its place, and ".." leads to the folder that holds what was reached so far. Past a name
// that is no folder, the names only say what does not exist yet and are taken as written, until ".." leads
// back above it. Relative paths start from `folder`, an absolute path without links, or else from the working
// folder. Nothing when the path is longer than the system allows, before or after resolving, when it meets
// more than 40 links (as a loop does), when a name cannot be looked at, or when the result cannot be held as
// text without naming another file.
std::optional<QString> resolve(const QString& path, const QString& folder = {});

// Resolves many paths as resolve() does, with the same answers, keeping what it learns of folders and links.
// It reads a folder once to learn which of its entries are folders or links, so that the files of a large
// folder cost one pass over it instead of a look at each; a folder that cannot be read has its entries looked
// at one by one. What it keeps grows with the names it is given, not with their square. Whatever changes on
// disk while it lives may go unseen. It can be moved to another thread, and not copied.
class Resolver {
public:
    // Relative paths are taken from this folder, as for resolve().
    explicit Resolver(const QString& folder);
    Resolver(Resolver&&) noexcept;
    Resolver& operator=(Resolver&&) noexcept;
    ~Resolver();

    // Nothing after a move.
    std::optional<QString> resolve(const QString& path);

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

} // namespace platform::files
