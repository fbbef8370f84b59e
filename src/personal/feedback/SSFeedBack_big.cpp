#include "personal/feedback/SSFeedBack_big.h"

#include "dialogs/editing/CImageBtn.h"
#include "model/constants/CMacro.h"
#include "platform/kit/TextInput.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using toolkit::CPosUtil;

namespace {

// From a check mark to the end of its caption, which takes taps for it.
constexpr double CaptionReach = 220;

} // namespace

LAYOUT_MEMBERS(SSFeedBack_big, FeedbackScreen, _imgbg, _imgonegrey, _imgonered, _imgtwogrey, _imgtwored,
               _txsubmit)

void SSFeedBack_big::initialize() {
    FeedbackScreen::initialize();
    m_bkquad->setColor(0xF3F3F3);
    m_message->setPrompt("请输入您的反馈内容");
    m_message->setPromptFormat(m_contact->promptFormat());
    m_message->setTextFormat(model::CMacro::TEXTFROMAT_23_1());
    place(m_message, {42, 364, 590, 162});
    place(m_contact, {42, 557.0 - CPosUtil::offsetval, 590, 80});
}

void SSFeedBack_big::addedToStageHandler() {
    FeedbackScreen::addedToStageHandler();
    _btnback->setHitAreaExtra(40);
    onTap(_txsubmit, [this] { submit(); });
    CPosUtil::setPos(_imgbg, 0, -CPosUtil::topoffset(), shell::CQGlobal::UI_WIDTH, 119);
    _imgbg->setHeight(_imgbg->height() + CPosUtil::topoffset());
    m_firstType = std::make_shared<dialogs::CImageBtn>(_imgonegrey, _imgonered);
    m_secondType = std::make_shared<dialogs::CImageBtn>(_imgtwogrey, _imgtwored);
    for (const auto& mark : {_imgonegrey, _imgonered, _imgtwogrey, _imgtwored})
        mark->setHitAreaExtraRight(CaptionReach);
}

void SSFeedBack_big::submit() {
    if (!checkForm())
        return;
    send([this] {
        emptyForm();
        toast("感谢您的意见!", raising("back"));
    });
}

} // namespace personal
