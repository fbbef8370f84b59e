#include "platform/runtime/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QSaveFile>
#include <QVarLengthArray>

#include <array>
#include <cerrno>
#include <climits>
#include <deque>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

bool makeParent(const QString& path) {
    return !path.isEmpty() && makeFolder(QFileInfo(path).path());
}

// The system's limits: a longer path cannot be opened, and a longer chain of links is refused.
constexpr qsizetype LongestPath = PATH_MAX;
constexpr std::size_t MostLinks = 40;

enum class Kind { Other, Folder, Link, Failure };

struct Node;

// What a name in a folder is. Whatever is not a folder or a link, present or not, only ever ends a walk or
// begins its missing part, so it needs no more than that.
struct Entry {
    Kind kind = Kind::Other;
    // Empty for a link whose target is not read yet: a link cannot point at nothing.
    QByteArray target;
    // Where a resolver keeps what it learns of a folder.
    Node* folder = nullptr;
};

// A folder that a resolver has reached, below its parent.
struct Node {
    enum class Listing { NotYet, Read, Unreadable };

    Node* parent = nullptr;
    // Of its path, which is its parent's, "/" and its name.
    qsizetype length = 0;
    Listing listing = Listing::NotYet;
    // The folders and links that its listing showed, and every name looked at one by one.
    QHash<QByteArray, Entry> entries;
};

std::optional<QByteArray> targetOf(const char* path) {
    std::array<char, LongestPath> target{};
    const ssize_t length = readlink(path, target.data(), target.size());
    if (length <= 0 || length == ssize_t(target.size()))
        return std::nullopt;
    return QByteArray(target.data(), length);
}

Entry lookAt(const char* path) {
    struct stat status {};
    if (lstat(path, &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? Kind::Other : Kind::Failure};
    if (S_ISDIR(status.st_mode))
        return {Kind::Folder};
    if (!S_ISLNK(status.st_mode))
        return {};
    const auto target = targetOf(path);
    return target ? Entry{Kind::Link, *target} : Entry{Kind::Failure};
}

void addName(QByteArray& path, QByteArrayView name) {
    path.append('/').append(name.data(), name.size());
}

// A folder without links as a walk holds it: "/" between its names and nowhere else.
QByteArray folderText(const QString& folder) {
    QByteArray text;
    const QByteArray given = QFile::encodeName(folder.isEmpty() ? QDir::currentPath() : folder);
    for (const QByteArrayView name : given.split('/')) {
        if (!name.isEmpty())
            addName(text, name);
    }
    return text;
}

// The names still to walk: the rest of the path, with the targets of the links met put in front of it.
class Pending {
public:
    void push(QByteArrayView text) { m_texts.append(text); }

    std::optional<QByteArrayView> next() {
        while (!m_texts.empty()) {
            QByteArrayView& text = m_texts.last();
            const qsizetype start =
                std::find_if(text.begin(), text.end(), [](char c) { return c != '/'; }) - text.begin();
            text = text.sliced(start);
            if (text.isEmpty()) {
                m_texts.removeLast();
                continue;
            }
            const qsizetype end = text.indexOf('/');
            const QByteArrayView name = end < 0 ? text : text.first(end);
            text = text.sliced(name.size());
            return name;
        }
        return std::nullopt;
    }

private:
    // The path and the targets of the links that it meets: few, and at most one more than links are allowed.
    QVarLengthArray<QByteArrayView, 8> m_texts;
};

// One walk for both ways of looking names up. A place knows the folder reached so far: its path() is that
// folder's path, empty for "/", followed by the names that the walk added past the first one missing.
template <class Place>
std::optional<QString> walk(Place& place, const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.size() > LongestPath || encoded.contains('\0'))
        return std::nullopt;
    if (encoded.startsWith('/'))
        place.toRoot();
    QByteArray& resolved = place.path();

    // The targets stay here while their names are walked.
    std::vector<QByteArray> targets;
    Pending pending;
    pending.push(encoded);
    // While some names are added as written, ".." takes the last of them off again, and only when none is
    // left do names lead to real entries once more.
    int missing = 0;
    while (const auto name = pending.next()) {
        if (*name == ".")
            continue;
        if (*name == "..") {
            if (missing > 0) {
                --missing;
                resolved.truncate(resolved.lastIndexOf('/'));
            } else {
                place.up();
            }
            continue;
        }
        const Entry entry = missing > 0 ? Entry{} : place.look(*name);
        if (entry.kind == Kind::Failure)
            return std::nullopt;
        if (entry.kind == Kind::Link) {
            if (targets.size() == MostLinks)
                return std::nullopt;
            targets.push_back(entry.target);
            if (entry.target.startsWith('/'))
                place.toRoot();
            pending.push(targets.back());
            continue;
        }
        if (entry.kind == Kind::Folder) {
            place.enter(*name, entry);
        } else {
            addName(resolved, *name);
            ++missing;
        }
        if (resolved.size() >= LongestPath)
            return std::nullopt;
    }

    // Qt holds file names as UTF-8: other bytes would come back from the text as other bytes, which may name
    // another file.
    if (!QByteArrayView(resolved).isValidUtf8())
        return std::nullopt;
    return resolved.isEmpty() ? QStringLiteral("/") : QFile::decodeName(resolved);
}

// Looks at each name on its own.
class Direct {
public:
    explicit Direct(QByteArray folder) : m_path(std::move(folder)) {}

    QByteArray& path() { return m_path; }
    void toRoot() { m_path.clear(); }
    void up() { m_path.truncate(std::max<qsizetype>(m_path.lastIndexOf('/'), 0)); }

    Entry look(QByteArrayView name) {
        const qsizetype folder = m_path.size();
        addName(m_path, name);
        const Entry entry = lookAt(m_path.constData());
        m_path.truncate(folder);
        return entry;
    }

    void enter(QByteArrayView name, const Entry&) { addName(m_path, name); }

private:
    QByteArray m_path;
};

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

std::optional<QString> resolve(const QString& path, const QString& folder) {
    Direct place(folderText(folder));
    return walk(place, path);
}

// What a resolver has learnt, and the place of its walk.
struct Resolver::Tree {
    explicit Tree(QByteArray folder) : m_basePath(std::move(folder)) {
        m_nodes.emplace_back();
        m_base = &m_nodes.back();
        // The folder has no links: each of its names is a folder.
        Pending names;
        names.push(m_basePath);
        while (const auto name = names.next()) {
            Node* parent = std::exchange(m_base, newFolder(m_base, *name));
            parent->entries.insert(name->toByteArray(), {.kind = Kind::Folder, .folder = m_base});
        }
    }

    void start() {
        m_node = m_base;
        // In place, to spare an allocation for each path of a long list.
        m_path.truncate(0);
        m_path += m_basePath;
    }

    QByteArray& path() { return m_path; }

    void toRoot() {
        m_node = &m_nodes.front();
        m_path.clear();
    }

    void up() {
        if (m_node->parent)
            m_node = m_node->parent;
        m_path.truncate(m_node->length);
    }

    Entry look(QByteArrayView name) {
        if (m_node->listing == Node::Listing::NotYet)
            list();
        auto found = m_node->entries.find(QByteArray::fromRawData(name.data(), name.size()));
        if (found == m_node->entries.end()) {
            if (m_node->listing == Node::Listing::Read)
                return {};
            const Entry entry = lookAt(childPath(name).constData());
            m_path.truncate(m_node->length);
            if (entry.kind == Kind::Failure)
                return entry;
            found = m_node->entries.insert(name.toByteArray(), entry);
        }
        if (found->kind == Kind::Link && found->target.isEmpty()) {
            const auto target = targetOf(childPath(name).constData());
            m_path.truncate(m_node->length);
            if (!target)
                return {Kind::Failure};
            found->target = *target;
        }
        if (found->kind == Kind::Folder && !found->folder)
            found->folder = newFolder(m_node, name);
        return *found;
    }

    void enter(QByteArrayView name, const Entry& entry) {
        m_node = entry.folder;
        addName(m_path, name);
    }

private:
    Node* newFolder(Node* parent, QByteArrayView name) {
        // A deque keeps its nodes in place as it grows.
        m_nodes.push_back({.parent = parent, .length = parent->length + 1 + name.size()});
        return &m_nodes.back();
    }

    const QByteArray& childPath(QByteArrayView name) {
        addName(m_path, name);
        return m_path;
    }

    // Only folders and links are kept, so that a folder of many files costs one pass and little room.
    void list() {
        DIR* listing = opendir(m_path.isEmpty() ? "/" : m_path.constData());
        if (!listing) {
            // One that is there but cannot be read, such as one that may be searched only, is looked into
            // name by name.
            m_node->listing =
                errno == ENOENT || errno == ENOTDIR ? Node::Listing::Read : Node::Listing::Unreadable;
            return;
        }
        // A folder that may be read and not searched shows names that cannot be looked at, and a name of an
        // unknown kind may refuse to say what it is: lstat() decides for those, as it does for a single path.
        if (faccessat(AT_FDCWD, m_path.isEmpty() ? "/" : m_path.constData(), X_OK, AT_EACCESS) != 0) {
            closedir(listing);
            m_node->listing = Node::Listing::Unreadable;
            return;
        }
        m_node->listing = Node::Listing::Read;
        while (const dirent* entry = readdir(listing)) {
            const QByteArrayView name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            Kind kind = entry->d_type == DT_DIR   ? Kind::Folder
                        : entry->d_type == DT_LNK ? Kind::Link
                                                  : Kind::Other;
            struct stat status {};
            if (entry->d_type == DT_UNKNOWN) {
                if (fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                    m_node->listing = Node::Listing::Unreadable;
                    continue;
                }
                kind = S_ISDIR(status.st_mode)   ? Kind::Folder
                       : S_ISLNK(status.st_mode) ? Kind::Link
                                                 : Kind::Other;
            }
            // The folders on the way to the resolver's own are known already.
            if (kind != Kind::Other &&
                !m_node->entries.contains(QByteArray::fromRawData(name.data(), name.size())))
                m_node->entries.insert(name.toByteArray(), {.kind = kind});
        }
        closedir(listing);
    }

    std::deque<Node> m_nodes;
    Node* m_base = nullptr;
    QByteArray m_basePath;

    // Of the walk under way.
    Node* m_node = nullptr;
    QByteArray m_path;
};

Resolver::Resolver(const QString& folder) : m_tree(std::make_unique<Tree>(folderText(folder))) {}
Resolver::Resolver(Resolver&&) noexcept = default;
Resolver& Resolver::operator=(Resolver&&) noexcept = default;
Resolver::~Resolver() = default;

std::optional<QString> Resolver::resolve(const QString& path) {
    if (!m_tree)
        return std::nullopt;
    m_tree->start();
    return walk(*m_tree, path);
}

} // namespace platform::files
