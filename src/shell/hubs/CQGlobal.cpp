/*
 * Hands out the current settings' own text, not a copy.
 */
#include "shell/hubs/CQGlobal.h"

#include "baselib/settings/Settings.h"

namespace shell {

const QString& CQGlobal::SRV_ROOT() {
    return baselib::Settings::current().webRoot;
}

} // namespace shell
