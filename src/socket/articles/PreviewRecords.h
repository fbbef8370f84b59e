#pragma once

// Turns the article records of the parenting replies into previews.

#include "model/base/Forward.h"

namespace sockets {

class Record;

// Only the id, the title and the link, which every list names alike.
model::PreviewPtr barePreviewFrom(const Record& record);

// With the picture, the tag, the favourites and the comments.
model::PreviewPtr previewFrom(const Record& record);

} // namespace sockets
