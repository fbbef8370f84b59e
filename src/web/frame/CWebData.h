#pragma once

// What a page controller knows about its page.

#include <QString>

namespace web {

struct CWebData {
    QString title;

    // The page type; -1 for none.
    int mode = -1;

    // The section that a resident page is asked to show.
    QString param;
};

} // namespace web
