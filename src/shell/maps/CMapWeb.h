#pragma once

// The rows of the five resident server pages and of the web page screen.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapWeb : public CMapBase {
public:
    void doMap() override;

    // The points shop and its cart.
    static void onshop();
    static void onshopcart();
    static void onsetting();

private:
    static void mapResidentPages();
};

} // namespace shell
