#include "packer/Atlas.h"

#include "packer/TextureList.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace packer {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Failure("cannot write " + path);
}

} // namespace

void writePicture(const QImage& picture, const QString& path) {
    // For PNG a high "quality" only means light, fast compression.
    constexpr int Quality = 80;

    // A picture without an alpha channel is drawn as it was decoded; any other is copied first.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QImage& stored = opaque.convertToFormat(picture.format()) == picture ? opaque : picture;
    if (!QDir().mkpath(QFileInfo(path).path()) || !stored.save(path, "PNG", Quality))
        throw Failure("cannot write " + path);
}

void writeAtlas(const std::vector<NamedImage>& textures, const QString& folder) {
    QByteArray pixels;
    QJsonObject regions;
    for (const auto& [name, drawn] : textures) {
        const QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        regions[name] = QJsonArray{pixels.size() / qint64{sizeof(QRgb)}, image.width(), image.height()};
        pixels.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }

    // New files, since a running program may have the old ones mapped.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    writeFile(folder + "/textures.pixels", pixels);
    writeFile(folder + "/textures.atlas", QJsonDocument(regions).toJson(QJsonDocument::Compact));
}

} // namespace packer
