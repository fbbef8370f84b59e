/*
 * Implements what the screens share: wiring touches to actions, raising events, showing toasts and
 * waits, and placing controls. Callbacks that may come late are wrapped in guard, and listeners
 * are registered with the screen as their owner. Leaving the stage clears the toasts first and
 * then releases the layout.
 */
#include "personal/common/PersonalScreen.h"

#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "dialogs/sheets/CPhotomenudlg.h"
#include "personal/photo/CPhotoBase.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/navigation/CMapHandle.h"
#include "socket/frame/Handling.h"
#include "toolkit/controls/ButtonEx.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace personal {

using namespace platform;
using shell::CQGlobal;
using toolkit::CPosUtil;

void PersonalScreen::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    dialogs::CToast::clean(_effectLayer);
    dialogs::CToast::clean(_panelLayer);
    releaseLayout();
}

void PersonalScreen::onTrigger(const DisplayObjectPtr& button, Action action) {
    // The drag check runs when the button triggers, not when it is wired, so one listener serves
    // both cases.
    button->addEventListener(toolkit::ButtonEx::Triggered, this, [this, action] {
        if (!mDraging())
            action();
    });
}

void PersonalScreen::onTap(const DisplayObjectPtr& control, Action action) {
    control->setTouchable(true);
    // The listener sits on the control itself, so it captures a raw pointer; a shared one would
    // make the control keep itself alive.
    control->addEventListener(TouchEvent::Type, this, [target = control.get(), action](TouchEvent& event) {
        if (toolkit::isTap(event, target))
            action();
    });
}

void PersonalScreen::onPress(const DisplayObjectPtr& control, Action action) {
    control->setTouchable(true);
    control->addEventListener(TouchEvent::Type, this, [target = control.get(), action](TouchEvent& event) {
        // This acts at the start of a touch, before any movement could tell a tap from a drag, so
        // it asks whether the target is already inside a drag.
        if (event.getTouch(target, TouchPhase::Began) && !toolkit::isInsideDrag(target))
            action();
    });
}

// The arrow is a button and reports a trigger, while the label has to be watched for taps; both
// get a copy of the same action.
void PersonalScreen::wireRow(const ButtonPtr& arrow, const LabelPtr& label, const Action& action) {
    arrow->setHitAreaExtra(20);
    onTrigger(arrow, action);
    onTap(label, action);
}

PersonalScreen::Action PersonalScreen::raising(const char* type) {
    // The pointer is captured, not the text, so `type` must outlive the listener, as a string
    // literal does.
    return guard(this, [this, type] { bubble(type); });
}

void PersonalScreen::openPage(const QString& path) {
    openAddress(shell::CMapHandle::signedPage(path));
}

void PersonalScreen::toast(const QString& text, Action followUp) {
    // An empty follow-up is passed as null, because wrapping it would give a function that looks
    // set but has nothing to call.
    if (isActivity())
        dialogs::CToast::show(_effectLayer, text, followUp ? Action(guard(this, followUp)) : nullptr);
}

void PersonalScreen::awaitReply(std::function<void(bool)> onClosed) {
    // The popup is kept in one application-wide slot, so a second call replaces the first one
    // there. Any code other than WaitSucceeded reaches onClosed as false.
    shell::CQApp::wait = dialogs::CInfomation::showWait(guard(this, [onClosed](int code) {
        if (onClosed)
            onClosed(code == sockets::WaitSucceeded);
    }));
}

void PersonalScreen::offerPhotoMenu(const std::shared_ptr<CPhotoBase>& holder) {
    using dialogs::CPhotomenudlg;
    // The guard is on the holder rather than the screen, because the callback touches just the
    // photo. A result that is neither camera nor album does nothing.
    CPhotomenudlg::showDLG(*_panelLayer, guard(holder.get(), [photo = holder.get()](const QVariant& result) {
        const QString source = result.toString();
        if (source == CPhotomenudlg::Camera || source == CPhotomenudlg::Album)
            photo->docamera(source);
    }));
}

PersonalScreen::InputPtr PersonalScreen::addInput(const QString& prompt, int maxChars, int fontSize,
                                                  quint32 promptColor) {
    const auto input = _mainLayer->add<TextInput>();
    TextFormat format{
        .size = fontSize * CPosUtil::fontscale, .color = TextColor, .horizontalAlign = Align::Start};
    input->setTextFormat(format);
    format.color = promptColor;
    input->setPromptFormat(format);
    input->setPrompt(prompt);
    input->setMaxChars(maxChars);
    return input;
}

void PersonalScreen::place(const DisplayObjectPtr& object, const QRectF& rectangle) {
    // A rectangle at y 100 is passed on with y 100 + SYSTEM_BAR; x and the size stay as given.
    CPosUtil::setPos(object, rectangle.x(), rectangle.y() + CQGlobal::SYSTEM_BAR, rectangle.width(),
                     rectangle.height());
}

void PersonalScreen::addTopStrip(Container& parent, quint32 color) {
    // The strip is made once and reused on later calls, so the colour of the first call stays. Its
    // 1 by 1 size is a placeholder until setPos below.
    if (!m_topStrip)
        m_topStrip = std::make_shared<Quad>(1, 1, color);
    // Index 0 puts the strip behind the parent's other children.
    parent.addChildAt(m_topStrip, 0);
    CPosUtil::setPos(m_topStrip, 0, 0, CQGlobal::UI_WIDTH, CQGlobal::SYSTEM_BAR);
}

void PersonalScreen::setStatusBar(StatusBar style) {
    shell::CExchageInfo::instance().setStatusBarStyle(static_cast<int>(style));
}

} // namespace personal
