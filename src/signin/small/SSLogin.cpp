/*
 * Adds three thin lines to the password login, one upright and two level.
 */
#include "signin/small/SSLogin.h"

namespace signin {

void SSLogin::initialize() {
    PasswordLogin::initialize();
    addRule({320, 479, 1, 23});
    addRule({150, 943, 82, 2});
    addRule({409, 943, 82, 2});
}

} // namespace signin
