#pragma once

// The rows of the screens that join a community group and publish photos.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapEnterprise : public CMapBase {
public:
    void doMap() override;

    // Both go back, and have the community page show what was published.
    static void onCircleuploadback();
    static void onuploadback();

    static void onview(platform::Event& event) { handle().onview(event); }
};

} // namespace shell
