#pragma once

// What article pages and community posts share: a counter bar under the page, the comment editor in its
// place while the user writes, the question before a comment is deleted, and the report of a share.

#include "web/bridge/PageCommand.h"
#include "web/strategies/CBaseOperate.h"

namespace platform {
class Event;
}

namespace web {

class CBBarWithDeleteComment;
class CBBarWithEditComment;
class CounterBar;

class CommentPage : public CBaseOperate {
public:
    void dolayout() override;
    void doclean() override;
    void doBackResult(const QString& type, const QString& data) override;

protected:
    explicit CommentPage(const char* barName);

    // Like state, favourite state, likes, comments, favourites and the item's id.
    void fillBar(const QStringList& fields);

    // The rows "del:", "reply:" and "comment:"; false when none matches.
    bool runCommentRows(const PageCommand& command);

    // The server's counts after a toggle.
    void showCounts(const QString& likes, const QString& comments, const QString& favourites);

    // The user has switched the bar's toggle.
    virtual void onToggle() = 0;

    CounterBar& m_bar;
    CBBarWithEditComment& m_editor;

private:
    void openEditor(const QString& prompt);
    void onSend(platform::Event& event);
    void askToDelete(const QString& commentId);

    CBBarWithDeleteComment& m_deleteBar;
    QString delid;
    bool m_editing = false;
};

} // namespace web
