#pragma once

// Properties by name: the one mechanism behind tweens, the "params" of layout files and the binding of
// layout controls to members. A class lists its own and chains to its base:
//
//     const PropertyTable& Dialog::properties() const {
//         static const PropertyTable table(&Control::properties(), {
//             property("progress", &Dialog::progress, &Dialog::setProgress),
//             property("_btnback", &Dialog::_btnback),
//         });
//         return table;
//     }

#include "platform/core/Object.h"
#include "platform/core/Trace.h"

#include <QVariant>

#include <vector>

namespace platform {

struct Property {
    const char* name;
    std::function<QVariant(const Object&)> get;
    std::function<void(Object&, const QVariant&)> set;
};

class PropertyTable {
public:
    PropertyTable(const PropertyTable* base, std::vector<Property> own);

    // Null when neither this class nor a base has the name.
    const Property* find(const QString& name) const;

private:
    const PropertyTable* m_base;
    std::vector<Property> m_own;
};

// Objects travel in a variant as their common base, so that any fitting member can take them.
QVariant objectToVariant(std::shared_ptr<Object> object);
std::shared_ptr<Object> objectFromVariant(const QVariant& value);

template <class Value>
struct VariantConversion {
    static QVariant to(const Value& value) { return QVariant::fromValue(value); }
    static Value from(const QVariant& value) { return value.value<Value>(); }
};

template <class T>
struct VariantConversion<std::shared_ptr<T>> {
    static QVariant to(const std::shared_ptr<T>& value) { return objectToVariant(value); }
    static std::shared_ptr<T> from(const QVariant& value) {
        const auto object = objectFromVariant(value);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed)
            throw Error("An object of the wrong class was assigned to a property");
        return typed;
    }
};

template <class Reader, class Writer, class Result, class Argument>
Property property(const char* name, Result (Reader::*get)() const, void (Writer::*set)(Argument)) {
    using Conversion = VariantConversion<std::remove_cvref_t<Argument>>;
    return {
        name,
        [get](const Object& object) { return Conversion::to((static_cast<const Reader&>(object).*get)()); },
        [set](Object& object, const QVariant& value) {
            (static_cast<Writer&>(object).*set)(Conversion::from(value));
        }};
}

template <class T, class Value>
Property property(const char* name, Value T::*field) {
    using Conversion = VariantConversion<Value>;
    return {name,
            [field](const Object& object) { return Conversion::to(static_cast<const T&>(object).*field); },
            [field](Object& object, const QVariant& value) {
                static_cast<T&>(object).*field = Conversion::from(value);
            }};
}

} // namespace platform
