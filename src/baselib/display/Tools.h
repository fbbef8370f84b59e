#pragma once

// Lookups in the display tree. All of them accept null.

#include "baselib/values/Numbers.h"
#include "platform/display/Container.h"

namespace baselib {

class Tools {
public:
    // The object itself or its nearest ancestor of a class; with an id, the nearest whose "id" property is
    // that.
    template <class T>
    static T* getParentByPrototype(platform::DisplayObject* obj, const QString& id = {}) {
        for (; obj; obj = obj->parent()) {
            auto* match = dynamic_cast<T*>(obj);
            if (match && (id.isEmpty() || hasId(obj, id)))
                return match;
        }
        return nullptr;
    }

    // An object is not its own parent.
    static bool isParent(const platform::DisplayObject* father, const platform::DisplayObject* child);

    // On the stage, below visible ancestors only. The child's own visibility does not count.
    static bool isParentVisible(const platform::DisplayObject* child);

    // Nothing when the property has another type. A missing one is NaN for a real, and nothing otherwise.
    template <class T>
    static std::optional<T> getProperty(const platform::Object* o, const QString& name) {
        const QVariant value = valueOf(o, name);
        if constexpr (std::is_same_v<T, double>) {
            if (!value.isValid())
                return NaN;
        }
        return value.metaType() == QMetaType::fromType<T>() ? std::optional(value.value<T>()) : std::nullopt;
    }

    // The first child whose "id" property is `id`; depth first when recursive.
    static platform::DisplayObject* getElementByID(const platform::Container* ui, const QString& id,
                                                   bool recursive = false);

private:
    static QVariant valueOf(const platform::Object* object, const QString& name);
    static bool hasId(const platform::Object* object, const QString& id);
};

} // namespace baselib
