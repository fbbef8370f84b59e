#pragma once

// Packs textures into pages. Each page is a PNG with an ".atlas" beside it: JSON that gives every name its
// x, y, width and height.

#include <QImage>

#include <vector>

namespace packer {

struct NamedImage {
    QString name;
    QImage image;
};

// Replaces whatever the folder held.
void writeAtlases(std::vector<NamedImage> textures, const QString& folder);

void writePicture(const QImage& picture, const QString& path);

} // namespace packer
