#pragma once

// The still picture that a resident screen shows until its page is ready.

#include "platform/display/Container.h"

namespace web {

class CWebLoading : public platform::Container {
public:
    CWebLoading();
};

} // namespace web
