/*
 * Looks properties up by name along a chain of tables, and wraps objects for travel in variants.
 */
#include "platform/core/Property.h"

namespace platform {

PropertyTable::PropertyTable(const PropertyTable* base, std::vector<Property> own)
    : m_base(base), m_own(std::move(own)) {}

const Property* PropertyTable::find(const QString& name) const {
    for (const auto& property : m_own)
        if (name == QLatin1String(property.name))
            return &property;
    // The base comes last, so a class's own entry hides one of the same name further down the
    // chain.
    return m_base ? m_base->find(name) : nullptr;
}

QVariant objectToVariant(std::shared_ptr<Object> object) {
    return QVariant::fromValue(std::move(object));
}

std::shared_ptr<Object> objectFromVariant(const QVariant& value) {
    // A variant that holds something else yields a null pointer.
    return value.value<std::shared_ptr<Object>>();
}

} // namespace platform
