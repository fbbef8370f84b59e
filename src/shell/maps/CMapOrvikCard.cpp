#include "shell/maps/CMapOrvikCard.h"

namespace shell {

// clang-format off
void CMapOrvikCard::doMap() {
}
// clang-format on

} // namespace shell
