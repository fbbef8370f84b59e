/*
 * Turns layout JSON into display trees and, given a template, turns trees back into JSON. A build
 * parses the data, creates the objects recursively while recording each with its node, and then
 * uses that record to localise texts and bind named objects. Saving and copying go through a
 * LayoutWriter made for the call. The record returned by `load` is what the later calls for
 * saving, localising and tag search expect.
 */
#include "toolkit/layoutbuilder/UIBuilder.h"

#include "baselib/values/TypeName.h"
#include "platform/core/Property.h"
#include "toolkit/layoutbuilder/DefaultDataFormatter.h"
#include "toolkit/layoutbuilder/IAssetMediator.h"
#include "toolkit/layoutbuilder/LayoutWriter.h"

#include <QJsonArray>

namespace toolkit {

using namespace platform;

namespace {

// Moves the children so that their common bounds begin at the root's origin: left edges at 30 and
// 50 end up at 0 and 20. The minimum has to be complete before any child moves, hence two passes.
// Without children nothing happens.
void doTrimLeadingSpace(const Container& root) {
    double left = std::numeric_limits<int>::max();
    double top = left;
    for (const auto& child : root.children()) {
        left = std::min(left, child->bounds().left());
        top = std::min(top, child->bounds().top());
    }
    for (const auto& child : root.children())
        child->setPosition(child->x() - left, child->y() - top);
}

} // namespace

// The mediator goes to both the builder and its factory, so it is copied rather than moved.
UIBuilder::UIBuilder(std::shared_ptr<IAssetMediator> assetMediator, bool forEditor,
                     std::optional<QJsonObject> editorTemplate,
                     std::shared_ptr<ILocalization> localizationSource, std::shared_ptr<ITweenBuilder> tweens)
    : _assetMediator(assetMediator), _dataFormatter(std::make_shared<DefaultDataFormatter>()),
      _factory(assetMediator, forEditor), _forEditor(forEditor), _template(std::move(editorTemplate)) {
    localization = std::move(localizationSource);
    localizationHandler = std::make_shared<DefaultLocalizationHandler>();
    tweenBuilder = std::move(tweens);
}

// The whole tree must exist before localising and binding, since both rely on the complete record.
// The offset comes last and replaces any y that the root's node gave.
BuildResult UIBuilder::load(const QJsonValue& data, bool trimLeadingSpace, Object* binder) {
    BuildResult result{.data = _dataFormatter->read(data).toObject()};
    if (!result.data.contains("layout"))
        throw Error("Layout not found");
    result.object = loadTree(result.data.value("layout").toObject(), result.params);
    if (const auto* root = dynamic_cast<Container*>(result.object.get()); root && trimLeadingSpace)
        doTrimLeadingSpace(*root);
    localizeTexts(result.object, result.params);
    if (binder)
        bind(*binder, result.params);
    result.object->setY(_offset);
    return result;
}

DisplayObjectPtr UIBuilder::create(const QJsonValue& data, bool trimLeadingSpace, Object* binder) {
    return load(data, trimLeadingSpace, binder).object;
}

// Classes such as "Format" and "Rect" can be named in a layout but cannot stand in the tree, so
// they are refused here.
UIElement UIBuilder::createUIElement(const QJsonObject& data) {
    const auto object = std::dynamic_pointer_cast<DisplayObject>(objectFromVariant(_factory.create(data)));
    if (!object)
        throw Error(data["cls"].toString() + " is no display object");
    return {object, data};
}

DisplayObjectPtr UIBuilder::loadTree(const QJsonObject& data, ParamsDict& params) {
    const auto object = createUIElement(data).object;
    // The reference stays valid while the recursion below adds entries, because inserting into a
    // std::map does not move existing ones.
    LayoutNode& node = params[object] = {data};

    // A button is a container too, but its children are its own affair.
    auto* container = dynamic_cast<Container*>(object.get());
    if (container && !container->touchGroup()) {
        for (const QJsonValue& child : data["children"].toArray())
            if (_forEditor || !child["customParams"]["forEditor"].toBool())
                container->addChild(loadTree(child.toObject(), params));

        // The nested tree is added after the node's own children. It is loaded without a binder
        // and keeps a separate record, so its "_" names are not bound to the outer view.
        if (const QString source = data["customParams"]["source"].toString(); !source.isEmpty()) {
            BuildResult nested = load(_assetMediator->getExternalData(source));
            container->addChild(nested.object);
            node.externalParams = std::make_shared<ParamsDict>(std::move(nested.params));
        }
    }
    // Children are reported before their parent, and the record holds only what has been built so
    // far. For a root with children A and B the order is A, B, root; when A is reported, B is not
    // yet in it.
    if (displayObjectHandler)
        displayObjectHandler->onCreate(*object, params);
    return object;
}

// The record is ordered by pointer, not by layout position, so a "_" name should occur once per
// layout: of two objects sharing it, either could end up bound. A name without a matching property
// throws instead of leaving the member unset.
void UIBuilder::bind(Object& view, const ParamsDict& params) {
    for (const auto& [object, node] : params) {
        if (!object->name().startsWith('_'))
            continue;
        const Property* member = view.properties().find(object->name());
        if (!member)
            throw Error("Property " + object->name() + " not defined in " +
                        baselib::qualifiedName(typeid(view)));
        member->set(view, objectToVariant(object));
    }
}

// The key comes from the node, not from the text on display, so this can run again after the
// locale changes. With no locale chosen, the texts from the file stay.
void UIBuilder::localizeTexts(const DisplayObjectPtr& root, const ParamsDict& params) {
    if (!localization || localization->locale().isEmpty())
        return;
    const auto entry = params.find(root);
    const LayoutNode node = entry == params.end() ? LayoutNode{} : entry->second;
    if (const QString key = node.data["customParams"]["localizeKey"].toString(); !key.isEmpty()) {
        // A key without a translation is shown itself.
        const QString text = localization->getLocalizedText(key).value_or(key);
        for (const char* name : {"text", "label"})
            if (const Property* property = root->properties().find(name))
                property->set(*root, text);
        if (localizationHandler)
            localizationHandler->localize(*root, text, params, localization->locale());
    }
    // Children missing from the current record belong to the nested layout, so the search goes on
    // below them with that layout's record.
    if (const auto* container = dynamic_cast<Container*>(root.get()))
        for (const auto& child : container->children())
            localizeTexts(child,
                          node.externalParams && !params.contains(child) ? *node.externalParams : params);
}

// Follows a dotted path one name at a time: "panel.title" asks the container for "panel" and that
// for "title". Once a name is missing, or a step before the last is no container, the result is
// null.
DisplayObjectPtr UIBuilder::find(const Container& container, const QString& path) {
    const Container* parent = &container;
    DisplayObjectPtr found;
    for (const QString& name : path.split('.')) {
        found = parent ? parent->getChildByName(name) : nullptr;
        parent = dynamic_cast<Container*>(found.get());
    }
    return found;
}

// Covers one layout only, as nested ones keep their own records. The order of the result is not
// that of the layout.
std::vector<DisplayObjectPtr> UIBuilder::findByTag(const QString& tag, const ParamsDict& params) {
    std::vector<DisplayObjectPtr> tagged;
    for (const auto& [object, node] : params)
        if (node.data["customParams"]["tag"] == tag)
            tagged.push_back(object);
    return tagged;
}

LayoutWriter UIBuilder::writer() const {
    if (!_template)
        throw Error("template not found!");
    return LayoutWriter(*_template);
}

QString UIBuilder::save(const Container& container, const ParamsDict& params, const QString& version,
                        const QJsonObject& setting) {
    return _dataFormatter->write(QJsonObject{{"layout", writer().nodeOf(container.getChildAt(0), params)},
                                             {"setting", setting},
                                             {"version", version}});
}

bool UIBuilder::isContainer(const QJsonObject& node) const {
    return writer().isContainer(node);
}

// Copying and pasting use a fresh default formatter, so the text is indented JSON whatever
// formatter or `prettyData` setting the builder has.
QString UIBuilder::copy(const DisplayObjectPtr& object, const ParamsDict& params) {
    return DefaultDataFormatter().write(writer().nodeOf(object, params));
}

QString UIBuilder::copy(const std::vector<DisplayObjectPtr>& objects, const ParamsDict& params) {
    return DefaultDataFormatter().write(writer().nodesOf(objects, params));
}

QJsonValue UIBuilder::paste(const QString& text) {
    return DefaultDataFormatter().read(text);
}

// `toObject` returns a copy, which has to be stored back. The node's other custom parameters are
// kept.
void UIBuilder::setExternalSource(QJsonObject& node, const QString& name) {
    QJsonObject directives = node.value("customParams").toObject();
    directives["source"] = name;
    node["customParams"] = directives;
}

bool UIBuilder::prettyData() const {
    return _dataFormatter->prettyData();
}

void UIBuilder::setPrettyData(bool pretty) {
    _dataFormatter->setPrettyData(pretty);
}

// Null restores the default, so `_dataFormatter` can be used without a check. The previous
// formatter's `prettyData` setting is not carried over.
void UIBuilder::setDataFormatter(std::shared_ptr<IDataFormatter> formatter) {
    _dataFormatter = formatter ? formatter : std::make_shared<DefaultDataFormatter>();
}

} // namespace toolkit
