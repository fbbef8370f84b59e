#pragma once

// The textures and JSON objects of the package, by file name without folder and extension. An atlas is a
// ".pixels" file with an ".atlas" beside it, and its regions go by their own names. A later asset replaces an
// earlier one of the same name.

#include "platform/display/Texture.h"

#include <QJsonObject>
#include <QStringList>

#include <map>

namespace platform {

class AssetStore : public Object {
public:
    struct Callbacks {
        std::function<void()> onComplete;
        std::function<void(const QString& error)> onError;
        std::function<void(double ratio)> onProgress;
    };

    // A folder with everything below it, or one file.
    void enqueue(const QString& path);

    // Loads the queue without blocking. It completes on a later turn, even after errors.
    void loadQueue(Callbacks callbacks);

    // Null, or empty, for a name that the store lacks. An empty name just means "no texture".
    TexturePtr getTexture(const QString& name) const;
    QJsonObject getObject(const QString& name) const;

    // In name order.
    std::vector<TexturePtr> getTextures(const QString& prefix = {}) const;

    void addTexture(const QString& name, TexturePtr texture);
    void addObject(const QString& name, const QJsonObject& object);

    // How the trace line begins when the store was asked for a name that it lacks.
    static constexpr const char* MissingPrefix = "Missing asset: ";

private:
    void loadNext(QStringList files, int index, Callbacks callbacks);

    QStringList m_queue;
    std::map<QString, TexturePtr> m_textures;
    std::map<QString, QJsonObject> m_objects;
};

} // namespace platform
