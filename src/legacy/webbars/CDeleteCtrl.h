#pragma once

// The bar that asks whether to delete a comment. It raises "delete" or "cancel", and then hides itself.

#include "legacy/webbars/SlidingBar.h"

namespace legacy {

class CDeleteCtrl : public SlidingBar {
public:
    CDeleteCtrl();

    // The comment.
    QString id = "-1";

private:
    void addButton(const QString& caption, double x, const char* event);
};

} // namespace legacy
