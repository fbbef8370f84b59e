/*
 * Maps the two like switches to their server words: articles use like_change_art and read is_like,
 * comment pages use like_log and read b_like. Refusals of an article like are not traced.
 */
#include "socket/articles/CSKLikeChange.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKLikeChange::send(const QString& articleId, ToggleCallback callback) {
    toggleArticle("like_change_art", "is_like", articleId, std::move(callback),
                  {.failureTrace = "", .tracesRefusal = false});
}

void CSKLikeChange::send1(const QString& itemId, ToggleCallback callback) {
    toggleComment("like_log", "b_like", itemId, std::move(callback),
                  {.setsUserType = true, .failureTrace = ""});
}

} // namespace sockets
