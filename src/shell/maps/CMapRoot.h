#pragma once

// The root's own rows of the screen table, in its order.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapRoot : public CMapBase {
public:
    void doMap() override;

    // The baby's profile until it has a photo, then the achievements.
    static void onbabyinfo();

private:
    // Rows in the order of the table: a screen is made as its row is registered.
    static void mapSignIn();
    static void mapCourseHome();
    static void mapCoursePages();
    static void mapDownloads();
    static void mapPersonal();

    // The new-password step after the phone and its code.
    static Handler newPassword();
};

} // namespace shell
