/*
 * Searches the display tree upwards through parents and downwards through children. Ids are read
 * by name from an object's property table, so a search needs no knowledge of the class that
 * declares them.
 */
#include "baselib/display/Tools.h"

#include "platform/core/Property.h"

namespace baselib {

using platform::Container;
using platform::DisplayObject;

bool Tools::isParent(const DisplayObject* father, const DisplayObject* child) {
    for (const Container* above = child ? child->parent() : nullptr; above; above = above->parent()) {
        if (above == father)
            return true;
    }
    return false;
}

bool Tools::isParentVisible(const DisplayObject* child) {
    if (!child || !child->stage())
        return false;
    for (const Container* above = child->parent(); above; above = above->parent()) {
        if (!above->visible())
            return false;
    }
    return true;
}

DisplayObject* Tools::getElementByID(const Container* ui, const QString& id, bool recursive) {
    if (!ui)
        return nullptr;
    // Each child is tested before its own descendants, and those before the next sibling; `ui`
    // itself is not tested. A child that is no container casts to null, which ends the recursion
    // there.
    for (const auto& child : ui->children()) {
        if (hasId(child.get(), id))
            return child.get();
        if (auto* found =
                recursive ? getElementByID(dynamic_cast<Container*>(child.get()), id, true) : nullptr)
            return found;
    }
    return nullptr;
}

QVariant Tools::valueOf(const platform::Object* object, const QString& name) {
    const platform::Property* property = object ? object->properties().find(name) : nullptr;
    return property ? property->get(*object) : QVariant();
}

bool Tools::hasId(const platform::Object* object, const QString& id) {
    const QVariant own = valueOf(object, "id");
    // An invalid variant also converts to an empty string, so without the validity test an object
    // that has no id would match an empty one. Ids compare as text: a numeric 12 matches "12".
    return own.isValid() && own.toString() == id;
}

} // namespace baselib
