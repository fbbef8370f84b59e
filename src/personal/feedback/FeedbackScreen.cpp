#include "personal/feedback/FeedbackScreen.h"

#include "shell/hubs/CGlobalData.h"
#include "signin/input/AccountChecks.h"
#include "socket/personal/CSKFeedBack.h"
#include "toolkit/controls/CTextArea.h"
#include "toolkit/layoutbuilder/Layout.h"

#include <QRegularExpression>

namespace personal {

namespace {

// Anywhere in the text, so that a few words may go with it.
bool holdsEmailAddress(const QString& text) {
    static const QRegularExpression address(R"(\w@\w+([-.]\w+)*\.\w)");
    return address.match(text).hasMatch();
}

} // namespace

LAYOUT_MEMBERS(FeedbackScreen, PersonalScreen, _btnback)

void FeedbackScreen::initialize() {
    PersonalScreen::initialize();
    m_message = _mainLayer->add<toolkit::CTextArea>();
    m_message->setMaxChars(80);
    m_message->setPadding({0, 3, 3, 3});
    m_contact = addInput("请输入您的联系方式(手机, 邮箱)", 50, 23, HintColor);
}

void FeedbackScreen::addedToStageHandler() {
    PersonalScreen::addedToStageHandler();
    showLayout("feedback");
    m_message->setText({});
    onTrigger(_btnback, raising("back"));
}

bool FeedbackScreen::checkForm() {
    const QString& contact = m_contact->text();
    if (m_message->text().isEmpty())
        toast("请在反馈里填一些内容！");
    else if (contact.isEmpty())
        toast("请留下联系方式，谢谢！");
    else if (!signin::regPhoneNumber(contact) && !holdsEmailAddress(contact))
        toast("输入的联系方式有误!");
    else
        return true;
    return false;
}

void FeedbackScreen::send(Action onAccepted) {
    shell::CGlobalData::g_skfeedback->send(m_message->text(), m_contact->text(),
                                           platform::guard(this, std::move(onAccepted)));
}

void FeedbackScreen::emptyForm() {
    m_message->setText({});
    m_contact->setText({});
}

} // namespace personal
