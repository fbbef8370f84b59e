/*
 * Maps the two favourite switches to their server words: articles use fav_change and read is_fav,
 * comment pages use fav_log and read b_fav.
 */
#include "socket/articles/CSKFavChange.h"

#include "socket/frame/Handling.h"

namespace sockets {

void CSKFavChange::send(const QString& articleId, ToggleCallback callback) {
    toggleArticle("fav_change", "is_fav", articleId, std::move(callback), {.setsUserType = true});
}

void CSKFavChange::send1(const QString& itemId, ToggleCallback callback) {
    toggleComment("fav_log", "b_fav", itemId, std::move(callback), {.setsUserType = true});
}

} // namespace sockets
