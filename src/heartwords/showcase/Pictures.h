#pragma once

// Loading and releasing the pictures of cards and of the picker's tiles.

#include "media/pictures/CLDImage.h"

namespace heartwords {

// A download is stored under a fresh name of that kind, as a PNG if the address says so: stickers must keep
// their transparency.
void loadPicture(media::CLDImage& view, const QString& url, const QString& kind);

// Empties the view, and gives up a load that is still under way.
void releasePicture(media::CLDImage& view);

// The view is empty, and its picture is being downloaded or decoded. False once the download has failed.
bool awaitsPicture(const media::CLDImage& view);

} // namespace heartwords
