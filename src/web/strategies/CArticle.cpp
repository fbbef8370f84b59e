#include "web/strategies/CArticle.h"

#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/articles/CSKFavChange.h"
#include "web/bars/CBBarWithEditComment.h"
#include "web/bars/CounterBar.h"
#include "web/screen/CManagerPage.h"

namespace web {

CArticle::CArticle() : CommentPage(CManagerPage::ArticleBar) {}

void CArticle::doAPI(const QString& text) {
    CommentPage::doAPI(text);

    const PageCommand command(text);
    const bool handled = command.run({
        {"init:", nullptr},
        {"initdata:", [&] { fillBar(command.fields("initdata:")); }},
        {"inited:", nullptr},
        {"doreturn:", [&] { goBack(); }},
        {"doshare:", [&] { openShareSheet(); }},
        {"share:", [&] { takeShareData(command); }},
    });
    if (!handled)
        runCommentRows(command);
}

void CArticle::goBack() {
    m_editor.dohide();
    frame().bubble("back1");
}

void CArticle::onToggle() {
    const auto onAnswer = [this](const QString& state, const auto&... counts) {
        m_bar.setstate({}, state);
        showCounts(counts...);
    };
    shell::CGlobalData::g_skFavChange->send(shell::CQApp::id, platform::guard(this, onAnswer));
}

} // namespace web
