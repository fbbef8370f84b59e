#pragma once

// Packs textures into an atlas that the program maps instead of decoding, so that a texture takes memory only
// once it is drawn. "textures.pixels" holds one texture after another, premultiplied and in this machine's
// byte order; "textures.atlas" is JSON that gives every name its first pixel, width and height.

#include <QImage>

#include <vector>

namespace packer {

struct NamedImage {
    QString name;
    QImage image;
};

// Replaces whatever the folder held.
void writeAtlas(const std::vector<NamedImage>& textures, const QString& folder);

void writePicture(const QImage& picture, const QString& path);

} // namespace packer
