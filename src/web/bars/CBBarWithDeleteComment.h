#pragma once

// Asks whether to delete one of the user's comments. It raises Delete or Cancel, without bubbling, and hides.

#include "web/bars/SlidingBar.h"

namespace web {

class CBBarWithDeleteComment : public SlidingBar {
public:
    static constexpr const char* Delete = "delete";
    static constexpr const char* Cancel = "cancel";

    CBBarWithDeleteComment();

private:
    void addChoice(const QString& caption, double x, const char* event);
};

} // namespace web
