/*
 * Turns one layout node into a value: a texture, the shared mediator or a new object. For an
 * object, construct() picks the class and gathers its arguments, then setDefault() applies the
 * params in rank order. Both hand nested nodes back to create(), so an Error for a missing texture
 * or class deep inside passes out through the outer calls.
 */
#include "toolkit/layoutbuilder/UIElementFactory.h"

#include "platform/core/Property.h"
#include "toolkit/layoutbuilder/IAssetMediator.h"
#include "toolkit/layoutbuilder/LayoutClasses.h"

#include <QJsonArray>

namespace toolkit {

using namespace platform;

namespace {

constexpr int MostArguments = 9;

bool isNode(const QJsonValue& value) {
    // A number, string or array converts to an empty object, so only an object with a cls counts
    // as a node.
    return value.toObject().contains("cls");
}

int rankOf(const QString& name) {
    for (const auto& [ranked, rank] : UIElementFactory::PARAMS)
        if (name == ranked)
            return rank;
    return 0;
}

const LayoutClass* customClassOf(const QJsonObject& node) {
    // A missing key reads as an empty string. An unknown name is only traced, and construct() then
    // falls back to the node's own cls.
    const QString name = node["customParams"]["customComponentClass"].toString();
    if (name.isEmpty() || name == "null")
        return nullptr;
    const LayoutClass* custom = LayoutClass::find(name);
    if (!custom)
        trace("Class " + name + " can't be instantiated.");
    return custom;
}

} // namespace

UIElementFactory::UIElementFactory(std::shared_ptr<IAssetMediator> assetMediator, bool forEditor)
    : m_assetMediator(std::move(assetMediator)), m_forEditor(forEditor) {}

QVariant UIElementFactory::create(const QJsonObject& node) const {
    const QString className = node["cls"].toString();
    if (className == "Texture" || className == "Scale3Texture" || className == "Scale9Texture") {
        const QString name = node["textureName"].toString();
        const auto texture = m_assetMediator->getTexture(name);
        if (!texture)
            throw Error("Texture " + name + " not found");
        return objectToVariant(texture);
    }
    if (className == "toolkit.IAssetMediator")
        return objectToVariant(m_assetMediator);

    const auto object = construct(node);
    setDefault(*object, node);
    // Unwrapped only after setDefault(), so that the plain value carries the node's params.
    const auto* plain = dynamic_cast<LayoutValue*>(object.get());
    return plain ? plain->value() : objectToVariant(object);
}

QString UIElementFactory::substitute(const QString& className) {
    if (className == "Image")
        return "toolkit.MyImageEx";
    if (className == "Text")
        return "toolkit.MyLabelEx";
    if (className == "Button")
        return "toolkit.MyButtonEx";
    return className;
}

std::shared_ptr<Object> UIElementFactory::construct(const QJsonObject& node) const {
    const LayoutClass* layoutClass = m_forEditor ? nullptr : customClassOf(node);
    if (!layoutClass)
        layoutClass = LayoutClass::find(substitute(node["cls"].toString()));
    if (!layoutClass)
        throw Error("Class " + node["cls"].toString() + " not found");

    // Built outside the try, so a missing nested texture or class is reported and does not lead to
    // the retry below.
    const QVariantList arguments = argumentsOf(node);
    try {
        if (arguments.size() > MostArguments)
            throw Error("Number of arguments not supported!");
        return layoutClass->construct(arguments);
    } catch (const Error&) {
        // Too many arguments, or an Error from the constructor, lead to a second attempt with
        // none. If that throws too, the Error reaches the caller.
        return layoutClass->construct({});
    }
}

QVariantList UIElementFactory::argumentsOf(const QJsonObject& node) const {
    // The constructorParams count only beside customParams, and the notexture tag replaces them
    // with a single null argument.
    if (!node.contains("customParams"))
        return {};
    if (node["customParams"]["tag"] == "notexture")
        return {QVariant()};
    QVariantList arguments;
    for (const QJsonValue& entry : node["constructorParams"].toArray())
        arguments.append(isNode(entry) ? create(entry.toObject()) : entry["value"].toVariant());
    return arguments;
}

void UIElementFactory::setDefault(Object& object, const QJsonObject& node) const {
    const QJsonObject params = node["params"].toObject();
    QStringList names = params.keys();
    sortParams(names);
    for (const QString& name : names) {
        const Property* property = object.properties().find(name);
        const QJsonValue value = params[name];
        // An unknown property with a plain value is skipped silently, while one with a node throws
        // before that node is created.
        if (property)
            property->set(object, isNode(value) ? create(value.toObject()) : value.toVariant());
        else if (isNode(value))
            throw Error("Cannot create property " + name + " on " + node["cls"].toString());
    }
}

void UIElementFactory::sortParams(QStringList& names) {
    // The name breaks ties: width, alpha, y, x becomes alpha, x, y, width. An unranked property
    // that affects the size is thus overruled by an explicit width or height.
    std::sort(names.begin(), names.end(), [](const QString& first, const QString& second) {
        return std::pair(rankOf(first), first) < std::pair(rankOf(second), second);
    });
}

} // namespace toolkit
