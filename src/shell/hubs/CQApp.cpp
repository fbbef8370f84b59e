/*
 * Looks names up in whichever store THEME holds at that moment.
 */
#include "shell/hubs/CQApp.h"

#include "platform/kit/AssetStore.h"

namespace shell {

platform::TexturePtr CQApp::texture(const QString& name) {
    return THEME ? THEME->getTexture(name) : nullptr;
}

} // namespace shell
