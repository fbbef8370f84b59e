/*
 * Turns queued paths into named textures and JSON objects, a few files per turn of the clock.
 * loadQueue() takes the whole queue and loadNext() works through it, rescheduling itself with the
 * next index until the list is done. loadFile() picks the loader by suffix and puts the results
 * into the two maps, which the getters read. Failures travel as Error up to loadNext(), which
 * reports them and goes on with the next file.
 */
#include "platform/kit/AssetStore.h"

#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace platform {
namespace {

// Small files share a turn; a large one has a turn to itself.
constexpr qint64 BytesPerTurn = 100000;

// An unreadable file counts as empty bytes, which parse to no object, so it ends in the same Error
// as malformed JSON.
QJsonObject readObject(const QString& path) {
    const auto document = QJsonDocument::fromJson(files::read(path).value_or(QByteArray()));
    if (!document.isObject())
        throw Error(path + " holds no JSON object");
    return document.object();
}

// The picture shares the mapped pixels and keeps their file open.
QImage pictureAt(const std::shared_ptr<QFile>& file, const uchar* pixels, const QSize& size) {
    using Hold = std::shared_ptr<QFile>;
    // The heap-allocated shared pointer is a reference to the file that QImage releases through
    // the clean-up function, once the last image sharing these pixels is gone. The mapping thus
    // outlives loadAtlas(), although QImage itself does not own the memory.
    return QImage(
        pixels, size.width(), size.height(), QImage::Format_ARGB32_Premultiplied,
        [](void* hold) { delete static_cast<Hold*>(hold); }, new Hold(file));
}

// Mapped, not read: a texture costs neither time nor memory until it is drawn.
void loadAtlas(AssetStore& store, const QFileInfo& pixelFile) {
    constexpr int LongestSide = 1 << 14;
    constexpr qint64 PixelBytes = sizeof(QRgb);
    const QString atlas = pixelFile.path() + '/' + pixelFile.completeBaseName() + ".atlas";
    const QJsonObject regions = readObject(atlas);
    const auto file = std::make_shared<QFile>(pixelFile.filePath());
    const qint64 length = file->open(QIODevice::ReadOnly) ? file->size() : 0;
    const uchar* pixels = length > 0 ? file->map(0, length) : nullptr;
    if (!pixels)
        throw Error(pixelFile.filePath() + " holds no pixels");

    for (auto region = regions.begin(); region != regions.end(); ++region) {
        // A region is [first pixel, width, height], its rows lying one after another. [100, 20,
        // 10] covers pixels 100 to 299 and needs a file of at least 1200 bytes. A missing or
        // non-numeric entry becomes -1 or 0 and is refused below.
        const QJsonArray place = region.value().toArray();
        const qint64 first = place.at(0).toInt(-1);
        const QSize size(place.at(1).toInt(), place.at(2).toInt());
        // The side limit must be tested before the product: width times height is computed in int,
        // and two sides of 1 << 14 give 1 << 28, which still fits. Regions added before a bad one
        // stay in the store.
        if (first < 0 || size.isEmpty() || std::max(size.width(), size.height()) > LongestSide ||
            (first + size.width() * size.height()) * PixelBytes > length)
            throw Error(atlas + " places " + region.key() + " outside its pixels");
        const QImage picture = pictureAt(file, pixels + first * PixelBytes, size);
        store.addTexture(region.key(), Texture::fromAtlas(picture, picture.rect(), region.key()));
    }
}

void loadFile(AssetStore& store, const QFileInfo& file) {
    if (!file.exists())
        throw Error(file.filePath() + " does not exist");
    // Files with other suffixes are passed over without an error. That includes ".atlas", which is
    // read together with its pixels.
    if (file.suffix() == "json")
        store.addObject(file.completeBaseName(), readObject(file.filePath()));
    else if (file.suffix() == "pixels")
        loadAtlas(store, file);
}

} // namespace

void AssetStore::enqueue(const QString& path) {
    if (!files::isFolder(path)) {
        m_queue << path;
        return;
    }
    for (const QString& file : files::list(path))
        m_queue << path + '/' + file;
}

void AssetStore::loadQueue(Callbacks callbacks) {
    // Emptying the member first means that paths enqueued during loading wait for the next
    // loadQueue() call.
    loadNext(std::exchange(m_queue, {}), 0, std::move(callbacks));
}

void AssetStore::loadNext(QStringList files, int first, Callbacks callbacks) {
    Clock::later(this, [this, files, first, callbacks] {
        int index = first;
        // The limit is tested before each file, so a turn always takes at least one while any
        // remain. Sizes of 60000, 50000 and 10 bytes make a turn of two files and then a turn of
        // one.
        for (qint64 bytes = 0; index < files.size() && bytes < BytesPerTurn; ++index) {
            const QFileInfo file(files[index]);
            bytes += file.size();
            try {
                loadFile(*this, file);
            } catch (const Error& error) {
                if (callbacks.onError)
                    callbacks.onError(error.text());
            }
        }
        // An empty queue reports 1 here, which avoids dividing by zero, and then completes like
        // any other.
        if (callbacks.onProgress)
            callbacks.onProgress(files.isEmpty() ? 1 : static_cast<double>(index) / files.size());
        if (index < files.size())
            loadNext(files, index, callbacks);
        else if (callbacks.onComplete)
            callbacks.onComplete();
    });
}

TexturePtr AssetStore::getTexture(const QString& name) const {
    if (const auto found = m_textures.find(name); found != m_textures.end())
        return found->second;
    if (!name.isEmpty())
        trace(MissingPrefix + ("texture " + name));
    return nullptr;
}

QJsonObject AssetStore::getObject(const QString& name) const {
    if (const auto found = m_objects.find(name); found != m_objects.end())
        return found->second;
    trace(MissingPrefix + ("object " + name));
    return {};
}

std::vector<TexturePtr> AssetStore::getTextures(const QString& prefix) const {
    std::vector<TexturePtr> textures;
    // The map is sorted, so names sharing a prefix are neighbours and the walk can stop at the
    // first that differs. An empty prefix matches every name.
    for (auto entry = m_textures.lower_bound(prefix);
         entry != m_textures.end() && entry->first.startsWith(prefix); ++entry)
        textures.push_back(entry->second);
    if (textures.empty())
        trace(MissingPrefix + ("textures " + prefix));
    return textures;
}

void AssetStore::addTexture(const QString& name, TexturePtr texture) {
    m_textures[name] = std::move(texture);
}

void AssetStore::addObject(const QString& name, const QJsonObject& object) {
    m_objects[name] = object;
}

} // namespace platform
