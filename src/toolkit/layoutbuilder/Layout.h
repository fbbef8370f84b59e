#pragma once

// What a screen or a dialog needs to take its controls from a layout file. The class declares its bound
// controls as shared pointers, and `const platform::PropertyTable& properties() const override;`. Its source
// file lists them once, and builds the layout:
//
//     LAYOUT_MEMBERS(SSSettings, toolkit::CMControl7, _btnback, _txtitle)
//
//     m_asset = toolkit::buildLayout("settings", this);
//
// A bound control lives as long as its member holds it, that is, until the next build.

#include "platform/core/Property.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"

namespace toolkit {

// Builds the layout of that base name with the application's builder. The caller adds the tree somewhere and
// disposes it later. Throws for a missing layout, texture, class or member.
platform::ContainerPtr buildLayout(const QString& name, platform::Object* binder);

} // namespace toolkit

// Defines Class::properties() as the base's table and the listed members, of which there may be up to 64.
#define LAYOUT_MEMBERS(Class, Base, ...)                                                                     \
    const platform::PropertyTable& Class::properties() const {                                               \
        static const platform::PropertyTable table(&Base::properties(),                                      \
                                                   {LAYOUT_RESCAN(LAYOUT_EACH(Class, __VA_ARGS__))});        \
        return table;                                                                                        \
    }

// A macro cannot call itself, so each step leaves the next call for a further scan.
#define LAYOUT_EACH(Class, member, ...)                                                                      \
    platform::property(#member, &Class::member), __VA_OPT__(LAYOUT_AGAIN LAYOUT_CALL(Class, __VA_ARGS__))
#define LAYOUT_AGAIN() LAYOUT_EACH
#define LAYOUT_CALL ()
#define LAYOUT_RESCAN(...) LAYOUT_SCAN16(LAYOUT_SCAN16(LAYOUT_SCAN16(LAYOUT_SCAN16(__VA_ARGS__))))
#define LAYOUT_SCAN16(...) LAYOUT_SCAN4(LAYOUT_SCAN4(LAYOUT_SCAN4(LAYOUT_SCAN4(__VA_ARGS__))))
#define LAYOUT_SCAN4(...) LAYOUT_SCAN(LAYOUT_SCAN(LAYOUT_SCAN(LAYOUT_SCAN(__VA_ARGS__))))
#define LAYOUT_SCAN(...) __VA_ARGS__
