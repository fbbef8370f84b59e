#pragma once

// Styling functions by control class and style name. A theme is in force from its construction until it is
// destroyed or a newer one is made.

#include "platform/kit/Control.h"

#include <typeindex>

namespace platform {

class Theme : public Object {
public:
    Theme();
    ~Theme() override;

    // The function of the empty style name serves controls whose own name has none.
    template <class T>
    void setStyle(const QString& styleName, std::function<void(T&)> style) {
        m_styles.push_back(
            {typeid(T), styleName, [style](Control& control) { style(static_cast<T&>(control)); }});
    }

    static void apply(Control& control);

private:
    struct Style {
        std::type_index type;
        QString name;
        std::function<void(Control&)> function;
    };

    std::vector<Style> m_styles;
};

} // namespace platform
