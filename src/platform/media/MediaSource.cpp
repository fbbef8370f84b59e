/*
 * Sorts sources by a leading slash, then lets only http, https and local files through.
 */
#include "platform/media/MediaSource.h"

namespace platform {

QUrl mediaUrl(const QString& source) {
    const QUrl url = source.startsWith('/') ? QUrl::fromLocalFile(source) : QUrl(source);
    return url.scheme() == "http" || url.scheme() == "https" || url.isLocalFile() ? url : QUrl();
}

} // namespace platform
