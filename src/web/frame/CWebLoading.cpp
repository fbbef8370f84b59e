/*
 * Fills the container with a single image of the "loading" texture, placed once during
 * construction.
 */
#include "web/frame/CWebLoading.h"

#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

CWebLoading::CWebLoading() {
    toolkit::CPosUtil::setPos(add<toolkit::MyImageEx>(shell::CQApp::texture("loading")), 0, 0, 236, 292);
}

} // namespace web
