#include "shell/hubs/CExchageInfo.h"

namespace shell {

CExchageInfo& CExchageInfo::instance() {
    static CExchageInfo hub;
    return hub;
}

} // namespace shell
