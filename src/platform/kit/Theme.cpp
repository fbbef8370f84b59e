/*
 * Remembers the theme constructed last and styles a control with the first function registered for
 * its exact class and style name.
 */
#include "platform/kit/Theme.h"

namespace platform {
namespace {

Theme* currentTheme = nullptr;

} // namespace

Theme::Theme() {
    currentTheme = this;
}

Theme::~Theme() {
    if (currentTheme == this)
        currentTheme = nullptr;
}

void Theme::apply(Control& control) {
    if (!currentTheme)
        return;
    // The control's own name is tried against all entries before the empty one. A subclass of a
    // styled class does not match.
    for (const QString& name : {control.styleName(), QString()}) {
        for (const auto& style : currentTheme->m_styles) {
            if (style.type == typeid(control) && style.name == name) {
                style.function(control);
                return;
            }
        }
    }
}

} // namespace platform
