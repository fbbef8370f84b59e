#pragma once

// Makes the few short sounds and videos that all demo items share, and has ffmpeg encode them.

#include <QString>

namespace standin {

// Throws std::runtime_error when ffmpeg fails.
void makeRecordings(const QString& ffmpeg, const QString& folder);

} // namespace standin
