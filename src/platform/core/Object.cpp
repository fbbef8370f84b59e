/*
 * Lets weak references learn whether an object still exists. Each object owns a token that holds
 * its address and ends with it; a WeakObject watches the token, so it needs no shared ownership.
 */
#include "platform/core/Object.h"

#include "platform/core/Property.h"

namespace platform {

Object::Object() : m_lifetime(std::make_shared<Object*>(this)) {}

Object::~Object() = default;

// The empty table without a base is where every chained lookup can end.
const PropertyTable& Object::properties() const {
    static const PropertyTable table(nullptr, {});
    return table;
}

WeakObject::WeakObject(const Object* object) {
    if (object)
        m_lifetime = object->m_lifetime;
}

std::shared_ptr<Object> WeakObject::lock() const {
    const auto lifetime = m_lifetime.lock();
    if (!lifetime)
        return nullptr;
    Object* object = *lifetime;
    if (auto owner = object->weak_from_this().lock())
        return owner;
    // Not shared-owned: a pointer that owns nothing.
    return {std::shared_ptr<Object>(), object};
}

bool WeakObject::is(const Object* object) const {
    // The address alone would not do, since a new object may take the place of a destroyed one.
    const auto lifetime = m_lifetime.lock();
    return lifetime && *lifetime == object;
}

} // namespace platform
