#pragma once

// The head pictures and the enterprise's picture each have one file, whoever is signed in. The picture table
// must forget what such a file held before it is written again.

#include <QString>

namespace media {
class CLoadFile;
}

namespace personal {

void forgetFixedPicture(const QString& file);

// Loads an address from the picture cache, or else downloads it into `file`.
void loadIntoFixedPicture(media::CLoadFile& loader, const QString& url, const QString& file);

} // namespace personal
