#pragma once

// The files of the bridge: where local pages lie, what local links point to, temporary pages, and the
// one-time step that copies the package's "www" folder into private storage. The runtime is always an Android
// phone, so these are that system's folders.

#include "platform/core/EventDispatcher.h"

#include <QStringList>

namespace platform {
class Stage;
}

namespace web {

struct PageDiskEvent {
    static constexpr const char* START_DISK_PARSING = "START_DISK_PARSING";
    static constexpr const char* END_DISK_PARSING = "END_DISK_PARSING";
};

class PageDisk {
public:
    PageDisk() = delete;

    static constexpr bool isANDROID = true;
    static constexpr bool isIPHONE = false;
    static constexpr bool isDESKTOP = false;

    static constexpr const char* PROTOCOL_APP_LINK = "applink:/";
    static constexpr const char* PROTOCOL_DOC_LINK = "doclink:/";

    // How a page's message to the application begins.
    static constexpr const char* SENDING_PROTOCOL = "tuoba:";

    // The script that is put into local pages.
    static inline QString JSCODE;
    static QString withScript(QString page);

    // The switch only moves the folders of a desktop runtime.
    static void setDebugMode(bool /*debug*/ = true) {}

    // Throws without a stage.
    static void initialize(platform::Stage* stage);

    // Null before initialize().
    static platform::Stage* stage();

    // Files with these extensions are rewritten, not copied.
    static void setExtensionsToProcess(const QStringList& extensions);
    static QStringList getCachedExtensions();

    // Addresses of the working folder.
    static QString getRootPath();
    static QString getSourceRootPath() { return getRootPath(); }

    // The path of a link that begins with one of the two protocols. Throws for any other link, and for one
    // that leads out of its folder.
    static QString getFilePath(const QString& url);

    // Both return the file's path, and throw when it cannot be written. A name holds "appfile:" and must stay
    // inside the working folder.
    static QString createTempFile(const QString& content, bool includeBridge = true,
                                  const QString& extension = "html");
    static QString createFile(const QString& name, const QString& content, bool isPage = true);

    // Raises the events of PageDiskEvent.
    static platform::EventDispatcher& events();
};

} // namespace web
