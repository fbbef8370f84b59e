#include "shell/maps/CMapEnterprise.h"

namespace shell {

// clang-format off
void CMapEnterprise::doMap() {
}
// clang-format on

void CMapEnterprise::onCircleuploadback() {
    CMain::instance()->refreshCircle();
    handle().onpreactiveback();
}

void CMapEnterprise::onuploadback() {
    CMain::instance()->CircleReset();
    CMain::instance()->onCircleLoad();
    handle().onpreactiveback();
}

} // namespace shell
