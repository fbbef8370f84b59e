#pragma once

// What the audio and video players may be pointed at.

#include <QUrl>

namespace platform {

// An http, https or file address, or an absolute path. Anything else is invalid: the media framework knows
// schemes that open devices and build pipelines.
QUrl mediaUrl(const QString& source);

} // namespace platform
