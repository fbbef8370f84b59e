/*
 * Holds the one list of classes that layouts can name, searched by name when building and by type
 * when saving. Text formats and rectangles are plain values without properties, so holder objects
 * carry them and expose their fields through property tables. `wrap` copies a value into a holder,
 * properties then work on that copy, and `value()` hands the result back.
 */
#include "toolkit/layoutbuilder/LayoutClasses.h"

#include "platform/core/Property.h"
#include "platform/display/Quad.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

#include <list>

namespace toolkit {

using namespace platform;

namespace {

template <class Value>
struct Holder : LayoutValue {
    explicit Holder(const Value& value = {}) : held(value) {}
    QVariant value() const override { return QVariant::fromValue(held); }
    const PropertyTable& properties() const override;

    // The cast is unchecked. It holds because these accessors are used only by properties in the
    // table of the matching holder type.
    static const Value& in(const Object& object) { return static_cast<const Holder&>(object).held; }
    static Value& in(Object& object) { return static_cast<Holder&>(object).held; }

    Value held;
};

using FormatHolder = Holder<TextFormat>;
using RectHolder = Holder<QRectF>;

// The value is converted to the field's own type; one that cannot be converted leaves a
// default-constructed field.
template <class Field>
Property formatField(const char* name, Field TextFormat::*field) {
    return {name, [field](const Object& object) { return QVariant(FormatHolder::in(object).*field); },
            [field](Object& object, const QVariant& value) {
                FormatHolder::in(object).*field = value.value<Field>();
            }};
}

// The words are those for Align's values, in order. Any other word centres.
Property alignField(const char* name, Align TextFormat::*field, const QStringList& words) {
    return {name,
            [=](const Object& object) { return words[static_cast<int>(FormatHolder::in(object).*field)]; },
            [=](Object& object, const QVariant& value) {
                // The position of the word is the enum's number: "bottom" is at 2 and becomes the
                // third Align value, while an unknown word gives -1 and centres. Reordering Align
                // or a word list would change what existing layouts mean.
                const auto index = words.indexOf(value.toString());
                FormatHolder::in(object).*field = index < 0 ? Align::Center : static_cast<Align>(index);
            }};
}

Property rectField(const char* name, double (QRectF::*get)() const, void (QRectF::*set)(double)) {
    return {
        name, [get](const Object& object) { return (RectHolder::in(object).*get)(); },
        [set](Object& object, const QVariant& value) { (RectHolder::in(object).*set)(value.toDouble()); }};
}

// Both specialisations must stand before `classes()`, whose entries construct the holders. C++
// requires a specialisation to be declared before its first implicit instantiation.
template <>
const PropertyTable& FormatHolder::properties() const {
    static const PropertyTable table(
        nullptr, {
                     formatField("font", &TextFormat::font),
                     formatField("size", &TextFormat::size),
                     formatField("color", &TextFormat::color),
                     formatField("bold", &TextFormat::bold),
                     formatField("italic", &TextFormat::italic),
                     formatField("underline", &TextFormat::underline),
                     formatField("leading", &TextFormat::leading),
                     alignField("horizontalAlign", &TextFormat::horizontalAlign, {"left", "center", "right"}),
                     alignField("verticalAlign", &TextFormat::verticalAlign, {"top", "center", "bottom"}),
                 });
    return table;
}

template <>
const PropertyTable& RectHolder::properties() const {
    // The move functions shift the rectangle and keep its size, so the four members can be applied
    // in any order. With `setLeft`, putting a rectangle of width 100 from x 0 to x 10 would shrink
    // it to 90.
    static const PropertyTable table(nullptr, {
                                                  rectField("x", &QRectF::x, &QRectF::moveLeft),
                                                  rectField("y", &QRectF::y, &QRectF::moveTop),
                                                  rectField("width", &QRectF::width, &QRectF::setWidth),
                                                  rectField("height", &QRectF::height, &QRectF::setHeight),
                                              });
    return table;
}

// For classes built without arguments; whatever the layout supplies as constructor arguments is
// ignored.
template <class T>
LayoutClass plain(const char* name) {
    return {name, typeid(T), [](const QVariantList&) { return std::make_shared<T>(); }};
}

// `value(0)` returns an invalid variant for an empty list, so a missing argument is no
// out-of-range access.
TexturePtr textureOf(const QVariantList& arguments) {
    return VariantConversion<TexturePtr>::from(arguments.value(0));
}

// A list, so that an entry stays where it is when a custom component is added.
std::list<LayoutClass>& classes() {
    static std::list<LayoutClass> known{
        plain<Container>("Group"),
        plain<FormatHolder>("Format"),
        plain<RectHolder>("Rect"),
        {"Quad", typeid(Quad), [](const QVariantList&) { return std::make_shared<Quad>(1, 1); }},
        {"toolkit.MyImageEx", typeid(MyImageEx),
         [](const QVariantList& arguments) { return std::make_shared<MyImageEx>(textureOf(arguments)); }},
        {"toolkit.MyButtonEx", typeid(MyButtonEx),
         [](const QVariantList& arguments) {
             return std::make_shared<MyButtonEx>(textureOf(arguments), arguments.value(1).toString());
         }},
        {"toolkit.MyLabelEx", typeid(MyLabelEx),
         [](const QVariantList& arguments) {
             // Missing arguments turn into 0, 0 and an empty string.
             return std::make_shared<MyLabelEx>(arguments.value(0).toDouble(), arguments.value(1).toDouble(),
                                                arguments.value(2).toString());
         }},
    };
    return known;
}

template <class Test>
const LayoutClass* findClass(Test test) {
    const auto found = std::find_if(classes().begin(), classes().end(), test);
    return found == classes().end() ? nullptr : &*found;
}

} // namespace

const LayoutClass* LayoutClass::find(const QString& name) {
    return findClass([&](const LayoutClass& known) { return known.name == name; });
}

// `typeid` gives the dynamic type and the match is exact: an object of a subclass is not found
// under its base's entry, so a subclass needs an entry of its own.
const LayoutClass* LayoutClass::of(const Object& object) {
    return findClass([&](const LayoutClass& known) { return known.type == typeid(object); });
}

// Searches return the first match, so an entry put in front takes precedence over an existing one
// with the same name or type.
void LayoutClass::add(LayoutClass layoutClass) {
    classes().push_front(std::move(layoutClass));
}

std::shared_ptr<LayoutValue> LayoutValue::wrap(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<TextFormat>())
        return std::make_shared<FormatHolder>(value.value<TextFormat>());
    if (value.metaType() == QMetaType::fromType<QRectF>())
        return std::make_shared<RectHolder>(value.toRectF());
    return nullptr;
}

} // namespace toolkit
