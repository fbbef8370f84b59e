/*
 * Switches between a counter bar, a comment editor and a delete question, and passes the user's
 * input to the page's script. Bar events arrive through the listeners that dolayout adds and
 * doclean removes; page commands arrive through runCommentRows, which the derived strategy has to
 * call. The m_editing flag links the two: it tells the delayed hide and the delete question
 * whether the editor is in use.
 */
#include "web/strategies/CommentPage.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"
#include "web/bars/CBBarWithDeleteComment.h"
#include "web/bars/CBBarWithEditComment.h"
#include "web/bars/CounterBar.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWebView.h"
#include "web/strategies/PageActions.h"

namespace web {

namespace {

using Editor = CBBarWithEditComment;
using DeleteBar = CBBarWithDeleteComment;

constexpr int EditorHideDelay = 500;

} // namespace

// The three bars are looked up once and kept as references, so they must already exist in the
// frame when a strategy is built.
CommentPage::CommentPage(const char* barName)
    : m_bar(*frame().getItem<CounterBar>(barName)),
      m_editor(*frame().getItem<Editor>(CManagerPage::EditorBar)),
      m_deleteBar(*frame().getItem<DeleteBar>(CManagerPage::DeleteBar)) {}

void CommentPage::dolayout() {
    m_bar.doshow();
    placePage(0, m_bar.viewheight());

    m_bar.addEventListener(CounterBar::Comment, this, [this] { openEditor(Editor::Placeholder); });
    m_bar.addEventListener(m_bar.toggleEvent(), this, &CommentPage::onToggle);
    m_editor.addEventListener(Editor::Send, this, &CommentPage::onSend);
    m_deleteBar.addEventListener(DeleteBar::Delete, this, [this] { callPage("submitDel", {delid}); });
    m_deleteBar.addEventListener(DeleteBar::Cancel, this, [] { callPage("submitCancelDel"); });
}

void CommentPage::doclean() {
    m_bar.removeEventListenersOf(this);
    m_editor.removeEventListenersOf(this);
    m_deleteBar.removeEventListenersOf(this);
}

void CommentPage::doBackResult(const QString& type, const QString& data) {
    CBaseOperate::doBackResult(type, data);
    if (type != "share")
        return;
    // The report names the column and item held in the base's share fields. Results of other types
    // end after the base has dealt with them.
    shell::CGlobalData::g_skcount->send(cloumid, {}, id);
    callPage("show_ship_info_form");
}

// The fields are read by position, and a missing one becomes empty text. The sixth goes into the
// application-wide id, which CEComment reads when it sends a like.
void CommentPage::fillBar(const QStringList& fields) {
    m_bar.setstate(fields.value(0), fields.value(1));
    m_bar.setdata(fields.value(2), fields.value(3), fields.value(4));
    shell::CQApp::id = fields.value(5);
}

void CommentPage::showCounts(const QString& likes, const QString& comments, const QString& favourites) {
    const auto whole = [](const QString& count) { return QString::number(baselib::parseInteger(count)); };
    m_bar.setdata(whole(likes), whole(comments), whole(favourites));
}

// The reply prompt takes the part after "&" and then what follows its first "=". For
// "reply:a=7&b=Ann" that gives "b=Ann", then "Ann", and the prompt "回复Ann:". A name that itself
// holds "=" stays whole.
bool CommentPage::runCommentRows(const PageCommand& command) {
    const QString& text = command.text();
    return command.run({
        {"del:", [&] { askToDelete(partAfter(text, "=")); }},
        {"reply:", [&] { openEditor("回复" + partAfter(text, "&").section('=', 1) + ":"); }},
        {"comment:", [&] { openEditor(Editor::Placeholder); }},
    });
}

// The flag is set before anything is shown, so that a hide still pending from an earlier send
// leaves this editor open.
void CommentPage::openEditor(const QString& prompt) {
    m_editing = true;
    m_editor.setprompt(prompt);
    m_bar.dohide();
    m_deleteBar.dohide();
    m_editor.doshow();
}

void CommentPage::onSend(platform::Event& event) {
    m_editing = false;
    m_bar.doshow();

    const QString content = event.field("content").toString();
    // Sending an empty text counts as giving up the reply, and the page is told so. Text of spaces
    // alone is not empty and is submitted.
    if (content.isEmpty())
        callPage("cancelReply");
    else if (const auto& page = owner().getcurrent())
        submitComment(*page, content);

    // The editor is hidden late, and only if it has not been opened again. If a reply opens it 300
    // into the delay of 500, the callback finds m_editing set and does nothing.
    const auto hideEditor = [this] {
        if (!m_editing)
            m_editor.dohide();
    };
    baselib::CTweenUtil::callLater(this, hideEditor, EditorHideDelay);
}

void CommentPage::askToDelete(const QString& commentId) {
    // The editor's native field would lie over the question.
    if (std::exchange(m_editing, false)) {
        m_editor.dohide();
        m_bar.doshow();
    }
    // The id is held until the user confirms, when the Delete listener passes it to the page. A
    // second question replaces it.
    delid = commentId;
    m_deleteBar.doshow();
}

} // namespace web
