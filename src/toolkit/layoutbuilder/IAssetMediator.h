#pragma once

// How the layout builder reaches textures and other layouts.

#include "platform/display/Texture.h"

#include <QJsonObject>
#include <QVariant>

namespace toolkit {

class IAssetMediator : public platform::Object {
public:
    virtual platform::TexturePtr getTexture(const QString& name) const = 0;
    virtual std::vector<platform::TexturePtr> getTextures(const QString& prefix = {}) const = 0;

    // The layout that a node's "source" names: an object or JSON text.
    virtual QJsonValue getExternalData(const QString& name) const = 0;
    virtual QString getXml(const QString& name) const = 0;
    virtual QJsonObject getObject(const QString& name) const = 0;
    virtual QVariant getCustomData(const QString& type, const QString& name) const = 0;
};

} // namespace toolkit
