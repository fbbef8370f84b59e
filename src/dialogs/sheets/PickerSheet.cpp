/*
 * Slides a bottom sheet up to a resting place chosen by device, and turns labels into press
 * buttons. Each subclass passes its three rises to the constructor and calls show once its content
 * is built.
 */
#include "dialogs/sheets/PickerSheet.h"

#include "platform/display/Stage.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using namespace shell;
using toolkit::CPosUtil;

void PickerSheet::show() {
    if (!CQApp::getIOS()) {
        // Stage pixels are taken for live units, which would hide the sheet on a stage wider than the design.
        const double bottom = std::min<double>(Stage::current().stageHeight(), CPosUtil::visibleHeight());
        slide(bottom, bottom - m_rise.usual);
    } else if (CQApp::bPhoneX()) {
        slide(CQGlobal::FULLSCREENHEIGHT, CQGlobal::FULLSCREENHEIGHT - m_rise.notched);
    } else {
        // Only this rise is scaled: 500 base units at a scalex of 1.5 lift the sheet by 750.
        slide(CPosUtil::designheight,
              std::trunc(CPosUtil::visibleHeight() - m_rise.iPhone * CPosUtil::scalex));
    }
}

void PickerSheet::onPress(toolkit::MyLabelEx& label, std::function<void()> action) {
    label.setHitAreaExtra(20);
    // The listener holds the label by reference, so the label has to outlive it.
    label.addEventListener(TouchEvent::Type, this, [&label, action](TouchEvent& event) {
        if (event.getTouch(&label, TouchPhase::Began))
            action();
    });
}

} // namespace dialogs
