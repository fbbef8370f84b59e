#pragma once

// Gives the layout builder the assets of the store. The store holds textures and JSON objects only, so there
// is no external data, XML or custom data.

#include "platform/kit/AssetStore.h"
#include "toolkit/layoutbuilder/IAssetMediator.h"

namespace toolkit {

class DefaultAssetMediator : public IAssetMediator {
public:
    explicit DefaultAssetMediator(std::shared_ptr<platform::AssetStore> store)
        : _assetManager(std::move(store)) {}

    platform::TexturePtr getTexture(const QString& name) const override {
        return _assetManager->getTexture(name);
    }
    std::vector<platform::TexturePtr> getTextures(const QString& prefix = {}) const override {
        return _assetManager->getTextures(prefix);
    }
    QJsonObject getObject(const QString& name) const override { return _assetManager->getObject(name); }
    QJsonObject getjson(const QString& name) const { return getObject(name); }

    QJsonValue getExternalData(const QString&) const override { return {}; }
    QString getXml(const QString&) const override { return {}; }
    QVariant getCustomData(const QString&, const QString&) const override { return {}; }

private:
    std::shared_ptr<platform::AssetStore> _assetManager;
};

} // namespace toolkit
