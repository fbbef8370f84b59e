/*
 * Sends a like or favourite switch and hands the reply's new state and three counters to the
 * callback. Subclasses choose the action, the key of the state and the remaining handling; the log
 * line and success handler are set here and replace whatever they passed.
 */
#include "socket/articles/ArticleToggle.h"

#include "socket/frame/Handling.h"

namespace sockets {
namespace {

Query toggleQuery(const char* script, const char* action, const QString& id) {
    return Query(script, action).uid().add("item_id", id).token().deviceId();
}

} // namespace

void ArticleToggle::toggleArticle(const char* action, const char* stateKey, const QString& id,
                                  ToggleCallback callback, Handling handling) {
    handling.logLine = SendComplete;
    // Captures stateKey as a bare pointer, so it must outlive the request. The string literals
    // that the subclasses pass do.
    handling.onSuccess = [stateKey, callback = std::move(callback)](const Reply& reply) {
        notify(callback, reply.text(stateKey), reply.text("like_num"), reply.text("comment_amount"),
               reply.text("fav_num"));
    };
    get(toggleQuery(script::Parenting, action, id), std::move(handling));
}

void ArticleToggle::toggleComment(const char* action, const char* stateKey, const QString& id,
                                  ToggleCallback callback, Handling handling) {
    handling.logLine = SendComplete;
    handling.onSuccess = [stateKey, callback = std::move(callback)](const Reply& reply) {
        // Comment pages name their counters like_amount and fav_amount, where articles use
        // like_num and fav_num.
        notify(callback, reply.text(stateKey), reply.text("like_amount"), reply.text("comment_amount"),
               reply.text("fav_amount"));
    };
    get(m_commentLoader, toggleQuery(script::Home, action, id), std::move(handling));
}

} // namespace sockets
