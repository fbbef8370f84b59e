#pragma once

// The root's own rows of the screen table, by area.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapRoot : public CMapBase {
public:
    void doMap() override;

    // The baby's profile until it has a photo, then the achievements.
    static void onbabyinfo();

private:
    static void mapSignIn();
    static void mapCourseHome();
    static void mapCoursePages();
    static void mapDownloads();
    static void mapPersonal();
};

} // namespace shell
