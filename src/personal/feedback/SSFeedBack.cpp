#include "personal/feedback/SSFeedBack.h"

#include "dialogs/notices/CInfomation.h"
#include "model/constants/CMacro.h"
#include "platform/kit/TextInput.h"
#include "socket/frame/Handling.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace personal {

LAYOUT_MEMBERS(SSFeedBack, FeedbackScreen, _btnok)

void SSFeedBack::initialize() {
    FeedbackScreen::initialize();
    m_bkquad->setColor(0xFFFFFF);
    m_message->setTextFormat(model::CMacro::TEXTFORMAT_28());
    place(m_message, {82, 200, 486, 313});
    place(m_contact, {86, 555, 486, 40});
}

void SSFeedBack::addedToStageHandler() {
    FeedbackScreen::addedToStageHandler();
    setStatusBar(StatusBar::Dark);
    _btnback->setHitAreaExtra(20);
    onTrigger(_btnok, [this] { submit(); });
}

void SSFeedBack::removedFromStageHandler() {
    setStatusBar(StatusBar::Light);
    FeedbackScreen::removedFromStageHandler();
}

void SSFeedBack::submit() {
    if (!checkForm())
        return;
    send([] { dialogs::CInfomation::closeWait(sockets::WaitSucceeded); });
    awaitReply([this](bool succeeded) {
        if (succeeded)
            emptyForm();
    });
}

} // namespace personal
