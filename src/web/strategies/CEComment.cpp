/*
 * Offers a page command to the base first, then to its own rows, then to the shared comment rows,
 * and last looks for "refreshcircle:". The like toggle goes to the server, and its answer updates
 * the bar.
 */
#include "web/strategies/CEComment.h"

#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/root/CMain.h"
#include "socket/articles/CSKLikeChange.h"
#include "web/bars/CBBarWithEditComment.h"
#include "web/bars/CounterBar.h"
#include "web/screen/CManagerPage.h"

namespace web {

CEComment::CEComment() : CommentPage(CManagerPage::PostBar) {}

void CEComment::doAPI(const QString& text) {
    const PageCommand command(text);
    if (command.has("back:"))
        m_editor.dohide();
    CommentPage::doAPI(text);

    const bool handled = command.run({
        {"init:", [&] { fillBar(command.fields("init:")); }},
        {"inited:", nullptr},
    });
    // The order matters: the comment rows run only if no row above matched, and the refresh only
    // if those did not match either.
    if (!handled && !runCommentRows(command) && command.has("refreshcircle:"))
        refreshCommunity();
}

void CEComment::refreshCommunity() {
    shell::CMain& root = *shell::CMain::instance();
    root.CircleReset();
    root.onCircleLoad();
    // The qualified call leaves the post as a "back:" command would, without passing through this
    // class's own doAPI again.
    CommentPage::doAPI("back:");
}

void CEComment::onToggle() {
    const auto onAnswer = [this](const QString& state, const auto&... counts) {
        m_bar.setstate(state, {});
        showCounts(counts...);
    };
    shell::CGlobalData::g_skLikeChange->send1(shell::CQApp::id, platform::guard(this, onAnswer));
}

} // namespace web
