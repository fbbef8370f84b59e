#pragma once

// The save file of someone who has used the application for a long time: many stored pictures, finished
// downloads and favourites. The application's own models write it, so it follows their format wherever that
// goes. Its user is a new one in every other respect, so that a launch on it comes to the same start screen.

#include <QString>

namespace benchmarks {

inline constexpr int HeavyPictures = 50000;
inline constexpr int RepeatedMedia = 20000;

// The address and the stored path of one picture in the file.
QString heavyPictureAddress(int index);
QString heavyPicturePath(int index);

// Fills the models in a process that has not launched the application, saves them on private storage with
// the small files that the downloads stand for, and throws std::runtime_error when it cannot.
void writeHeavySaveFile();

// A new user's save file but for one picture whose stored path is as long as the file allows.
void writeLongPathSaveFile();

// Throws std::runtime_error unless the running application holds everything of that file, with no download
// taken up again.
void requireHeavyUser();

// A save file whose media table lists each of its addresses twice, with their files gone, so that every
// repeat replaces the entry before it. Its user is a new one in every other respect.
void writeRepeatedMediaSaveFile();

// Throws std::runtime_error unless the running application read every address of that file.
void requireRepeatedMedia();

} // namespace benchmarks
