#pragma once

// The base of passing overlays: a container whose content lives only while it is on the stage.

#include "platform/display/Container.h"

namespace dialogs {

class CBaseEffect : public platform::Container {
public:
    CBaseEffect();

    // Null off the stage.
    platform::ContainerPtr asset;
    std::function<void()> func;

protected:
    // Builds `asset`.
    virtual void onStage() = 0;

private:
    void onRemoveStage();
};

} // namespace dialogs
