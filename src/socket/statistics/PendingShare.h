#pragma once

// The course share that is under way is known by CQApp::id206.

#include "shell/hubs/CQApp.h"

namespace sockets {

inline constexpr const char* NoPendingShare = "-1";

inline void dropPendingShare() {
    shell::CQApp::id206 = NoPendingShare;
}

} // namespace sockets
