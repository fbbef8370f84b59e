#pragma once

// The classes that a layout file can name in "cls", and how each is constructed.

#include "platform/core/Object.h"

#include <QVariant>

#include <typeindex>

namespace toolkit {

struct LayoutClass {
    QString name;
    std::type_index type;

    // May throw when the arguments do not suit it; it is then called again without any.
    std::function<std::shared_ptr<platform::Object>(const QVariantList& arguments)> construct;

    // Null when there is no such class.
    static const LayoutClass* find(const QString& name);
    static const LayoutClass* of(const platform::Object& object);

    // Makes a custom component known to every later build.
    static void add(LayoutClass layoutClass);
};

// Text formats and rectangles are plain values. While a node's "params" are applied, one of these stands in.
class LayoutValue : public platform::Object {
public:
    virtual QVariant value() const = 0;

    // The stand-in for a text format or a rectangle; null for any other value.
    static std::shared_ptr<LayoutValue> wrap(const QVariant& value);
};

} // namespace toolkit
