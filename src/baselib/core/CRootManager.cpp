/*
 * Keeps the root, the modes, the menu and the named values in one static state that the class's
 * static methods share. Registration stores the root before it sets the scale mode, because
 * setMode asks the root for its stage and throws while there is none. The root may be destroyed at
 * any time, after which root() throws instead of returning a dangling reference.
 */
#include "baselib/core/CRootManager.h"

#include "baselib/core/CTick.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/NativeServices.h"

namespace baselib {
namespace {

struct State {
    platform::WeakObject root;
    CRootManager::ScaleMode scaleMode = CRootManager::ScaleMode::Unset;
    CRootManager::ContextMenu menu;
    QVariantMap startParameters;
    QVariantMap parameters;
};

State& state() {
    static State state;
    return state;
}

} // namespace

void CRootManager::register_(platform::Container& root, int mode, int menuMode) {
    setRoot(root);
    setMode(mode);
    setMenuMode(menuMode);
    CTick::frameRate = platform::Clock::FrameRate;
}

void CRootManager::setRoot(platform::Container& root) {
    state().root = &root;
}

bool CRootManager::initialized() {
    return !state().root.expired();
}

platform::Container& CRootManager::root() {
    if (!initialized())
        throw platform::Error("请先使用RootManager.register()方法注册舞台");
    return static_cast<platform::Container&>(*state().root.lock());
}

platform::Stage* CRootManager::stage() {
    return root().stage();
}

void CRootManager::setMode(int mode) {
    // While the root is on no stage the request is dropped, not remembered, so it has to be
    // repeated later.
    if (!stage())
        return;
    if (mode == MODE_NORMAL)
        state().scaleMode = ScaleMode::ExactFit;
    else if (mode == MODE_NOSCALE)
        state().scaleMode = ScaleMode::NoScale;
}

CRootManager::ScaleMode CRootManager::scaleMode() {
    return state().scaleMode;
}

void CRootManager::setMenuMode(int mode) {
    // Replaces the whole menu, so items added by addURLMenu before this call are lost.
    state().menu = {.builtInItemsHidden = mode == MODE_NOSCALE};
}

void CRootManager::addURLMenu(const QString& label, const QString& url) {
    const auto choose = [url] {
        if (!url.isEmpty())
            platform::Runtime::current().services().launcher->open(url);
    };
    state().menu.customItems.push_back({label, choose});
}

const CRootManager::ContextMenu& CRootManager::contextMenu() {
    return state().menu;
}

void CRootManager::setStartParameters(const QVariantMap& parameters) {
    state().startParameters = parameters;
}

QVariant CRootManager::getValue(const QString& key) {
    // The stored value serves just as the default for a missing key: a start parameter that is
    // present but null still wins.
    return state().startParameters.value(key, state().parameters.value(key));
}

void CRootManager::setValue(const QString& key, const QVariant& value) {
    state().parameters[key] = value;
}

} // namespace baselib
