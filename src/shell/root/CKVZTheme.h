#pragma once

// The two looks of the dots under a paged view: the default one, and "PageNavigator" for the carousel.

#include "platform/kit/Theme.h"

namespace shell {

class CKVZTheme : public platform::Theme {
public:
    // The asset store must hold the first batch.
    CKVZTheme() { onInit(); }

private:
    void onInit();
};

} // namespace shell
