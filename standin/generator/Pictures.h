#pragma once

// Composes the demo pictures, each in the proportions of the place that shows it.

#include "standin/content/Catalogue.h"

#include <QImage>

namespace standin {

QImage drawArtwork(const Artwork& artwork);

} // namespace standin
