#pragma once

// Turns a layout file into a display tree. assets/layouts/README.md describes the format. Screens and
// dialogs reach the application's one builder through buildLayout (Layout.h).

#include "toolkit/layoutbuilder/IUIBuilder.h"
#include "toolkit/layoutbuilder/UIElementFactory.h"

namespace toolkit {

class IDataFormatter;
class LayoutWriter;

class UIBuilder : public IUIBuilder {
public:
    // LayoutWriter.h describes the template.
    explicit UIBuilder(std::shared_ptr<IAssetMediator> assetMediator, bool forEditor = false,
                       std::optional<QJsonObject> editorTemplate = {},
                       std::shared_ptr<ILocalization> localizationSource = nullptr,
                       std::shared_ptr<ITweenBuilder> tweens = nullptr);

    BuildResult load(const QJsonValue& data, bool trimLeadingSpace = false,
                     platform::Object* binder = nullptr) override;
    platform::DisplayObjectPtr create(const QJsonValue& data, bool trimLeadingSpace = true,
                                      platform::Object* binder = nullptr) override;
    UIElement createUIElement(const QJsonObject& data) override;
    void SystemOffset(double offset) override { _offset = offset; }

    QString save(const platform::Container& container, const ParamsDict& params, const QString& version,
                 const QJsonObject& setting = {}) override;
    bool isContainer(const QJsonObject& node) const override;
    QString copy(const platform::DisplayObjectPtr& object, const ParamsDict& params) override;
    QString copy(const std::vector<platform::DisplayObjectPtr>& objects, const ParamsDict& params) override;
    QJsonValue paste(const QString& text) override;
    void setExternalSource(QJsonObject& node, const QString& name) override;
    void localizeTexts(const platform::DisplayObjectPtr& root, const ParamsDict& params) override;

    bool prettyData() const override;
    void setPrettyData(bool pretty) override;
    const std::shared_ptr<IDataFormatter>& dataFormatter() const { return _dataFormatter; }

    // Null brings the default one back.
    void setDataFormatter(std::shared_ptr<IDataFormatter> formatter);

    static void bind(platform::Object& view, const ParamsDict& params);

    // Follows child names separated by "."; null when one is missing.
    static platform::DisplayObjectPtr find(const platform::Container& container, const QString& path);
    static std::vector<platform::DisplayObjectPtr> findByTag(const QString& tag, const ParamsDict& params);

    // JSON values share nothing that can be changed, so a copy is a deep one.
    static QJsonValue cloneObject(const QJsonValue& object) { return object; }

private:
    platform::DisplayObjectPtr loadTree(const QJsonObject& data, ParamsDict& params);
    LayoutWriter writer() const;

    std::shared_ptr<IAssetMediator> _assetMediator;
    std::shared_ptr<IDataFormatter> _dataFormatter;
    UIElementFactory _factory;
    bool _forEditor;
    std::optional<QJsonObject> _template;
    double _offset = 0;
};

} // namespace toolkit
