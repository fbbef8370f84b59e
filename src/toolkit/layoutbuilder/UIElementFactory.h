#pragma once

// Makes one object from one node of a layout, without its children.

#include "platform/core/Object.h"

#include <QJsonObject>
#include <QVariant>

namespace toolkit {

class IAssetMediator;

class UIElementFactory {
public:
    // The order in which properties are applied; any other name ranks 0.
    static constexpr std::pair<const char*, int> PARAMS[] = {
        {"x", 1}, {"y", 1}, {"width", 2}, {"height", 2}, {"scaleX", 3}, {"scaleY", 3}, {"rotation", 4}};

    UIElementFactory(std::shared_ptr<IAssetMediator> assetMediator, bool forEditor);

    // An object (see objectFromVariant), a text format or a rectangle. Throws for a missing texture or class.
    QVariant create(const QJsonObject& node) const;

    // Applies the node's "params".
    void setDefault(platform::Object& object, const QJsonObject& node) const;

    static void sortParams(QStringList& names);

    // The class that is made for a "cls": the application's own control in place of a plain one.
    static QString substitute(const QString& className);

private:
    std::shared_ptr<platform::Object> construct(const QJsonObject& node) const;
    QVariantList argumentsOf(const QJsonObject& node) const;

    std::shared_ptr<IAssetMediator> m_assetMediator;
    bool m_forEditor;
};

} // namespace toolkit
