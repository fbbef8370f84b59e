#include "shell/startup/CResConfig.h"

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/UIBuilder.h"
#include "toolkit/placement/CPosUtil.h"

namespace shell {

using toolkit::CPosUtil;

namespace {

// Layouts are drawn with room for a status bar, which this platform does not show.
constexpr int LayoutOffset = -32;
constexpr int NativeTextOffset = 15;

} // namespace

void CResConfig::configscreen(const platform::Stage& stage, int scaleFactor) {
    mode = scaleFactor;
    CPosUtil::g_bscale = true;
    CPosUtil::designwidth = static_cast<int>(CQGlobal::UI_WIDTH_1125);
    CPosUtil::designheight = static_cast<int>(CQGlobal::UI_HEIGHT_1125);
    CPosUtil::viewscalex = stage.stageWidth() / CQGlobal::UI_WIDTH_1125;
    CPosUtil::viewscaley = stage.stageHeight() / CQGlobal::UI_HEIGHT_1125;
    CPosUtil::scalex = CQGlobal::UI_WIDTH_1125 / CQGlobal::UI_WIDTH;
    CPosUtil::scaley = CQGlobal::UI_HEIGHT_1125 / CQGlobal::UI_HEIGHT;
    CPosUtil::mainscale = std::min(CPosUtil::scalex, CPosUtil::scaley);
    CPosUtil::fontscale = CPosUtil::scalex;
    scaleX = scaleY = CPosUtil::viewscalex;

    CQGlobal::FULLSCREENHEIGHT = stage.stageHeight() / std::min(CPosUtil::viewscalex, CPosUtil::viewscaley);
    CQGlobal::FULLSCREENOFFSET = CQGlobal::FULLSCREENHEIGHT - CQGlobal::UI_HEIGHT;

    if (CQApp::uiBuilder)
        CQApp::uiBuilder->SystemOffset(LayoutOffset);
    CPosUtil::offsetval = LayoutOffset;
    CQGlobal::statictxoffset = NativeTextOffset;

    platform::trace(QString("Stage %1 x %2, scales %3 and %4")
                        .arg(stage.stageWidth())
                        .arg(stage.stageHeight())
                        .arg(CPosUtil::viewscalex)
                        .arg(CPosUtil::viewscaley));
}

} // namespace shell
