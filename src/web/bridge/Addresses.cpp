/*
 * Sorts addresses for the bridge by server, local folder or scheme, and builds the display tags.
 */
#include "web/bridge/Addresses.h"

#include "baselib/settings/Settings.h"
#include "baselib/values/StoragePath.h"
#include "baselib/values/WebAddress.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CQGlobal.h"

#include <QUrl>

#include <algorithm>

namespace web {

namespace {

int portOf(const QUrl& url) {
    // An address without a port gets its scheme's default, so an https address equals one that
    // spells out 443.
    return url.port(url.scheme() == "https" ? 443 : 80);
}

bool isOnServer(const QUrl& page, const QUrl& server) {
    return page.host() == server.host() && portOf(page) == portOf(server);
}

bool liesIn(const QUrl& page, const QString& folder) {
    return baselib::pathInside(folder, page.toLocalFile()).has_value();
}

} // namespace

bool isOwnPage(const QString& address) {
    const QUrl page(address);
    // Web addresses are settled here by host and port, against either of the two configured
    // servers; they do not reach the tests for files and data below.
    if (baselib::isWebAddress(address)) {
        const auto& settings = baselib::Settings::current();
        return isOnServer(page, QUrl(settings.webRoot)) || isOnServer(page, QUrl(settings.apiBase));
    }
    if (page.isLocalFile())
        return liesIn(page, platform::Runtime::current().storagePath()) ||
               liesIn(page, platform::Runtime::documentsPath());

    // A text that the application has loaded; no page can lead the view to such an address.
    return page.scheme() == "data";
}

bool takesTags(const QString& address) {
    return baselib::isWebAddress(address) && address.contains('?');
}

QString displayTags() {
    // Starts with "&", so it fits only behind an existing query, which takesTags() checks for.
    return QString("&systembar=%1&stagewidth=%2")
        .arg(shell::CQGlobal::SYSTEM_BAR)
        .arg(platform::Stage::current().stageWidth());
}

bool containsAny(const QString& text, std::initializer_list<const char*> patterns) {
    // The match is case-sensitive, and an empty list gives false.
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const char* pattern) { return text.contains(QLatin1String(pattern)); });
}

} // namespace web
