#include "shell/maps/CMapXingyu.h"

namespace shell {

// clang-format off
void CMapXingyu::doMap() {
}
// clang-format on

} // namespace shell
