/*
 * Rebuilds layout nodes from live objects by walking the display tree. For each object the editor
 * template selects the properties to read, and values equal to their defaults are dropped. What
 * cannot be read back from an object is taken from the node that it was loaded from.
 */
#include "toolkit/layoutbuilder/LayoutWriter.h"

#include "platform/core/Property.h"
#include "platform/display/Texture.h"
#include "toolkit/layoutbuilder/LayoutClasses.h"
#include "toolkit/layoutbuilder/UIElementFactory.h"

#include <QJsonArray>

namespace toolkit {

using namespace platform;

namespace {

// With values x 0, y 5 and defaults x 0, y 0, only y 5 remains.
QJsonObject withoutDefaults(QJsonObject values, const QJsonObject& defaults) {
    for (const QString& name : defaults.keys())
        if (values.value(name) == defaults[name])
            values.remove(name);
    return values;
}

} // namespace

QJsonObject LayoutWriter::nodeOf(const DisplayObjectPtr& object, const ParamsDict& params) const {
    // An object that was not loaded from a layout has no entry and is described from its live
    // properties alone.
    const auto entry = params.find(object);
    QJsonObject node = describe(object.get(), entry == params.end() ? QJsonObject() : entry->second.data);
    if (const auto* container = dynamic_cast<Container*>(object.get()); container && isContainer(node))
        node["children"] = nodesOf(container->children(), params);
    return node;
}

QJsonArray LayoutWriter::nodesOf(const std::vector<DisplayObjectPtr>& objects,
                                 const ParamsDict& params) const {
    QJsonArray nodes;
    for (const auto& object : objects)
        nodes.append(nodeOf(object, params));
    return nodes;
}

// A node with a "source" is no container here, because its nested tree belongs to the other layout
// and must not be written into this one. A class that the template lacks gives undefined, hence
// false.
bool LayoutWriter::isContainer(const QJsonObject& node) const {
    return m_template[UIElementFactory::substitute(node["cls"].toString())]["container"].toBool() &&
           node["customParams"]["source"].toString().isEmpty();
}

QJsonObject LayoutWriter::describe(const Object* object, const QJsonObject& loaded) const {
    const LayoutClass* layoutClass = object ? LayoutClass::of(*object) : nullptr;
    if (!layoutClass)
        throw Error("unrecognized format!");
    const QJsonValue description = m_template[layoutClass->name];

    const QJsonObject defaults = description["params"].toObject();
    QJsonObject values;
    // Template names that the object has no property for are skipped.
    for (const QString& name : defaults.keys())
        if (const Property* property = object->properties().find(name))
            values.insert(name, savedValue(property->get(*object), loaded["params"][name]));

    // Inserting a member that the loaded node lacks inserts nothing.
    QJsonObject node{{"cls", layoutClass->name}, {"params", withoutDefaults(values, defaults)}};
    node.insert("constructorParams", loaded["constructorParams"]);
    node.insert("tweenData", loaded["tweenData"]);
    node.insert("customParams",
                withoutDefaults(loaded["customParams"].toObject(), description["customParams"].toObject()));
    return node;
}

QJsonValue LayoutWriter::savedValue(const QVariant& value, const QJsonValue& loaded) const {
    if (const auto plain = LayoutValue::wrap(value))
        return describe(plain.get(), {});
    // A texture is not described; the reference from the loaded node is kept. Other objects are
    // described recursively.
    if (const auto object = objectFromVariant(value))
        return dynamic_cast<Texture*>(object.get()) ? loaded : describe(object.get(), loaded.toObject());
    const QJsonValue json = QJsonValue::fromVariant(value);
    // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    if (json.isDouble())
        return std::round(json.toDouble() * 100) / 100;
    return json.isObject() || json.isArray() ? loaded : json;
}

} // namespace toolkit
