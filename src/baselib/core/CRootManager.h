#pragma once

// Knows the application's root container, its wishes for scaling and for the context menu, and named values.
// The window always fits the stage to itself and has no context menu, so those wishes are only recorded.

#include <QVariant>

#include <functional>
#include <vector>

namespace platform {
class Container;
class Stage;
} // namespace platform

namespace baselib {

class CRootManager final {
public:
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_NOSCALE = 1;

    enum class ScaleMode { Unset, ExactFit, NoScale };

    struct ContextMenu {
        struct Item {
            QString label;
            std::function<void()> choose;
        };

        bool builtInItemsHidden = false;
        std::vector<Item> customItems;
    };

    // The root is held weakly.
    static void register_(platform::Container& root, int mode = MODE_NOSCALE, int menuMode = MODE_NOSCALE);
    static void setRoot(platform::Container& root);
    static bool initialized();

    // Both throw a platform::Error while there is no root. The stage is null while the root is on none.
    static platform::Container& root();
    static platform::Stage* stage();

    static void setMode(int mode);
    static ScaleMode scaleMode();

    static void setMenuMode(int mode);
    static void addURLMenu(const QString& label, const QString& url);
    static const ContextMenu& contextMenu();

    // What the host passed at start-up goes before what setValue stored.
    static void setStartParameters(const QVariantMap& parameters);
    static QVariant getValue(const QString& key);
    static void setValue(const QString& key, const QVariant& value);
};

} // namespace baselib
