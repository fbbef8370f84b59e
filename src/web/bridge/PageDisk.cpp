/*
 * Maps local links to paths, and writes pages whose "appfile:" and "docfile:" references have been
 * turned into file addresses. Start-up clears the temporary folder and, unless the marker is
 * current, copies the package's pages, with an event before and after. The extensions, the script
 * and any event listeners must therefore be set before initialize() if they are to count for that
 * copy.
 */
#include "web/bridge/PageDisk.h"

#include "baselib/values/BigEndian.h"
#include "baselib/values/StoragePath.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/startup/CDiskManager.h"

#include <QRegularExpression>
#include <QUrl>

namespace web {

using namespace platform;
using shell::CDiskManager;

namespace {

constexpr const char* AppFile = "appfile:";

// It is also the dispatcher behind events() and the owner of the runtime listeners, so it has to
// live as long as the process.
struct State : EventDispatcher {
    Stage* stage = nullptr;
    QStringList extensions{"html", "htm", "css", "js"};
    unsigned temporaryCounter = 0;
};

State& state() {
    static State state;
    return state;
}

QString workingFolder() {
    return Runtime::current().storagePath() + "/wwwSource";
}

QString addressOf(const QString& folder) {
    return QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
}

QString fileIn(const QString& folder, QString path) {
    // Leading slashes go, so that "/a/b.html" from a link counts as relative to the folder.
    while (path.startsWith('/'))
        path.remove(0, 1);
    if (const auto inside = baselib::pathInside(folder, path))
        return *inside;
    throw Error("PageDisk :: The path leads out of its folder: " + path);
}

QString rewriteReferences(QString text) {
    QStringList extensions;
    for (const QString& extension : std::as_const(state().extensions))
        extensions << QRegularExpression::escape(extension);
    // The lookahead checks the path without consuming it: "appfile:/a/b.html" becomes the root
    // address followed by "/a/b.html". References with other extensions, such as an image's, are
    // left for the plain replacement below.
    const QRegularExpression cachedFile(R"(appfile:(?=/[\w\-./%]+\.(?:)" + extensions.join('|') + "))",
                                        QRegularExpression::CaseInsensitiveOption);
    return text.replace(cachedFile, PageDisk::getRootPath())
        .replace(AppFile, PageDisk::getSourceRootPath())
        .replace("docfile:", addressOf(Runtime::documentsPath()));
}

QByteArray rewrite(const QString& content, bool isPage) {
    const QString text = rewriteReferences(content);
    // The script goes in after the rewriting, so references inside the script itself are left as
    // they are.
    return (isPage ? PageDisk::withScript(text) : text).toUtf8();
}

QString writeOrThrow(const QString& path, const QByteArray& bytes) {
    if (!files::write(path, bytes))
        throw Error("PageDisk :: Cannot write " + path);
    return path;
}

// Copied files keep their subfolder, since that is where the rewritten references point.
bool cacheFile(const QString& packageFolder, const QString& name) {
    const auto bytes = files::read(packageFolder + '/' + name);
    // The text behind the last dot decides, with case: "a/b.min.js" counts as "js", while "B.JS"
    // is copied byte for byte unless the list names "JS".
    const bool isPage = state().extensions.contains(name.section('.', -1));
    return bytes && files::write(workingFolder() + '/' + name,
                                 isPage ? rewrite(QString::fromUtf8(*bytes), true) : *bytes);
}

void cachePackagePages() {
    const QString folder = Runtime::packagePath() + "/www";
    bool complete = true;
    for (const QString& name : files::list(folder)) {
        // The second test finds hidden folders and files deeper down, such as "a/.b/c.js".
        const bool hidden = name.startsWith('.') || name.contains("/.");
        // The copy stands before the &&, so one failure does not keep the remaining files from
        // being copied.
        if (!hidden)
            complete = cacheFile(folder, name) && complete;
    }
    // After a failed file no marker is written here, which leaves the copying to be tried again at
    // a later start.
    if (!complete)
        return;

    // The marker ends all further attempts, so it waits for the unpacking that start-up began.
    CDiskManager::whenUnpacked([] {
        baselib::BigEndianWriter marker;
        marker.writeText(Runtime::packageVersion());
        files::write(CDiskManager::markerPath(), marker.bytes());
    });
}

void removeTemporaryFolder() {
    files::remove(CDiskManager::temporaryFolder());
}

} // namespace

void PageDisk::initialize(Stage* stage) {
    if (!stage)
        throw Error(CDiskManager::NoStageError);
    state().stage = stage;

    Runtime& runtime = Runtime::current();
    runtime.addEventListener(Runtime::Deactivate, &state(), [] { removeTemporaryFolder(); });
    runtime.addEventListener(Runtime::KeyDown, &state(), [](Event& event) {
        if (event.data().toInt() == Runtime::KeyBack)
            removeTemporaryFolder();
    });
    // Files may remain from a run that ended without either of the two events above.
    removeTemporaryFolder();

    events().dispatchEventWith(PageDiskEvent::START_DISK_PARSING);
    if (!CDiskManager::markerIsCurrent())
        cachePackagePages();
    // Raised even when nothing had to be copied or a file failed, and perhaps before the marker is
    // written; it reports the end, not success.
    events().dispatchEventWith(PageDiskEvent::END_DISK_PARSING);
}

// A page without a plain "<head>" tag comes back unchanged.
QString PageDisk::withScript(QString page) {
    return page.replace("<head>", R"(<head><script type="text/javascript">)" + JSCODE + "</script>");
}

Stage* PageDisk::stage() {
    return state().stage;
}

void PageDisk::setExtensionsToProcess(const QStringList& extensions) {
    state().extensions = extensions;
}

QStringList PageDisk::getCachedExtensions() {
    return state().extensions;
}

QString PageDisk::getRootPath() {
    return addressOf(workingFolder());
}

QString PageDisk::getFilePath(const QString& url) {
    // "applink:/a/b.html" is cut at its first colon, which leaves "/a/b.html" to look up in the
    // working folder.
    if (url.startsWith(PROTOCOL_APP_LINK))
        return fileIn(workingFolder(), url.section(':', 1));
    if (url.startsWith(PROTOCOL_DOC_LINK))
        return fileIn(Runtime::documentsPath(), url.section(':', 1));
    throw Error("PageDisk.getFilePath( url ) :: You mus provide a valid protocol applink:/ or doclink:/");
}

QString PageDisk::createTempFile(const QString& content, bool, const QString& extension) {
    // The counter names the files 0.html, 1.html and so on, so no two temporary files of one run
    // share a name.
    const QString name = QString::number(state().temporaryCounter++) + '.' + extension;
    return writeOrThrow(fileIn(CDiskManager::temporaryFolder(), name), rewrite(content, true));
}

QString PageDisk::createFile(const QString& name, const QString& content, bool isPage) {
    // From "appfile:/a.html" the path "/a.html" is kept. Without `isPage` the references are still
    // rewritten, but no script is added.
    return writeOrThrow(fileIn(workingFolder(), name.section(AppFile, 1)), rewrite(content, isPage));
}

EventDispatcher& PageDisk::events() {
    return state();
}

} // namespace web
