#include "platform/kit/AssetStore.h"

#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace platform {
namespace {

// Small files share a turn; a large one has a turn to itself.
constexpr qint64 BytesPerTurn = 100000;

QJsonObject readObject(const QString& path) {
    const auto document = QJsonDocument::fromJson(files::read(path).value_or(QByteArray()));
    if (!document.isObject())
        throw Error(path + " holds no JSON object");
    return document.object();
}

void loadPicture(AssetStore& store, const QFileInfo& file) {
    const QImage picture = bitmap::load(file.filePath()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        throw Error(file.filePath() + " holds no picture");

    const QString atlas = file.path() + '/' + file.completeBaseName() + ".atlas";
    const QJsonObject regions =
        files::exists(atlas)
            ? readObject(atlas)
            : QJsonObject{{file.completeBaseName(), QJsonArray{0, 0, picture.width(), picture.height()}}};
    for (auto region = regions.begin(); region != regions.end(); ++region) {
        const QJsonArray place = region.value().toArray();
        const auto number = [&](int index) { return std::clamp(place.at(index).toInt(), 0, 1 << 20); };
        const auto texture =
            Texture::fromAtlas(picture, {number(0), number(1), number(2), number(3)}, region.key());
        if (!texture)
            throw Error(atlas + " places " + region.key() + " outside its picture");
        store.addTexture(region.key(), texture);
    }
}

void loadFile(AssetStore& store, const QFileInfo& file) {
    if (!file.exists())
        throw Error(file.filePath() + " does not exist");
    if (file.suffix() == "json")
        store.addObject(file.completeBaseName(), readObject(file.filePath()));
    else if (file.suffix() == "png" || file.suffix() == "jpg")
        loadPicture(store, file);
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
    loadNext(std::exchange(m_queue, {}), 0, std::move(callbacks));
}

void AssetStore::loadNext(QStringList files, int first, Callbacks callbacks) {
    Clock::later(this, [this, files, first, callbacks] {
        int index = first;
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
