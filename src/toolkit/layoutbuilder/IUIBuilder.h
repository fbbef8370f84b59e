#pragma once

// What a layout builder offers, and the helpers that can be plugged into one. The application needs only
// create and SystemOffset; the rest serves a layout editor.

#include "platform/display/Container.h"

#include <QJsonObject>

#include <map>

namespace toolkit {

struct LayoutNode;

// Every object of a built tree, with the node that it was made from.
using ParamsDict = std::map<platform::DisplayObjectPtr, LayoutNode>;

struct LayoutNode {
    QJsonObject data;

    // Of the nested layout, for a node that names a "source".
    std::shared_ptr<ParamsDict> externalParams;
};

struct BuildResult {
    platform::DisplayObjectPtr object;
    ParamsDict params;
    QJsonObject data;
};

struct UIElement {
    platform::DisplayObjectPtr object;
    QJsonObject params;
};

class ILocalization {
public:
    virtual ~ILocalization() = default;

    // Empty while none is chosen.
    virtual QString locale() const = 0;
    virtual std::optional<QString> getLocalizedText(const QString& key) const = 0;
};

// Hears of every object whose text was localised, to adapt it further.
class ILocalizationHandler {
public:
    virtual ~ILocalizationHandler() = default;
    virtual void localize(platform::DisplayObject& object, const QString& text, const ParamsDict& params,
                          const QString& locale) = 0;
};

// Leaves localised objects as they are.
class DefaultLocalizationHandler : public ILocalizationHandler {
public:
    void localize(platform::DisplayObject&, const QString&, const ParamsDict&, const QString&) override {}
};

class IDisplayObjectHandler {
public:
    virtual ~IDisplayObjectHandler() = default;
    virtual void onCreate(platform::DisplayObject& object, const ParamsDict& params) = 0;
};

// An editor's player of the nodes' "tweenData". The builder only keeps it.
class ITweenBuilder {
public:
    virtual ~ITweenBuilder() = default;
};

class IUIBuilder {
public:
    virtual ~IUIBuilder() = default;

    // `data` is a layout object or its JSON text. Objects whose names begin with "_" are assigned to the
    // binder's properties of those names. A missing texture, class or member throws.
    virtual BuildResult load(const QJsonValue& data, bool trimLeadingSpace = false,
                             platform::Object* binder = nullptr) = 0;
    virtual platform::DisplayObjectPtr create(const QJsonValue& data, bool trimLeadingSpace = true,
                                              platform::Object* binder = nullptr) = 0;
    virtual UIElement createUIElement(const QJsonObject& data) = 0;

    // The y of the root of every later build.
    virtual void SystemOffset(double offset) = 0;

    // These need a template. What is saved is the tree of the container's first child.
    virtual QString save(const platform::Container& container, const ParamsDict& params,
                         const QString& version, const QJsonObject& setting = {}) = 0;
    virtual bool isContainer(const QJsonObject& node) const = 0;
    virtual QString copy(const platform::DisplayObjectPtr& object, const ParamsDict& params) = 0;
    virtual QString copy(const std::vector<platform::DisplayObjectPtr>& objects,
                         const ParamsDict& params) = 0;

    virtual QJsonValue paste(const QString& text) = 0;
    virtual void setExternalSource(QJsonObject& node, const QString& name) = 0;
    virtual void localizeTexts(const platform::DisplayObjectPtr& root, const ParamsDict& params) = 0;

    virtual bool prettyData() const = 0;
    virtual void setPrettyData(bool pretty) = 0;

    std::shared_ptr<ITweenBuilder> tweenBuilder;
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<ILocalizationHandler> localizationHandler;
    std::shared_ptr<IDisplayObjectHandler> displayObjectHandler;
};

} // namespace toolkit
