/*
 * Builds a named layout from the theme's JSON with the application's builder, and insists on a
 * container as its root.
 */
#include "toolkit/layoutbuilder/Layout.h"

#include "platform/kit/AssetStore.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/layoutbuilder/UIBuilder.h"

namespace toolkit {

using shell::CQApp;

platform::ContainerPtr buildLayout(const QString& name, platform::Object* binder) {
    if (!CQApp::uiBuilder || !CQApp::THEME)
        throw platform::Error("Layout " + name + " is needed before the assets have loaded");
    // The `false` keeps the children at the positions given in the file.
    const auto root = std::dynamic_pointer_cast<platform::Container>(
        CQApp::uiBuilder->create(CQApp::THEME->getObject(name), false, binder));
    if (!root)
        throw platform::Error("The root of layout " + name + " is no group");
    return root;
}

} // namespace toolkit
