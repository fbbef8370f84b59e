#pragma once

// Lookups across the video catalogues: the family courses first, then the themed ones. Null when not found.

#include "model/base/Forward.h"

#include <QString>

namespace model {

VideoPtr findVideo(const QString& id);
VideoGroupPtr findCourseHolding(const QString& id);
VideoGroupPtr findCourse(const QString& typeId);

// The album that the achievement screens offer as "more": a fixed one, or else the first.
SoundGroupPtr findFeaturedAlbum();

} // namespace model
