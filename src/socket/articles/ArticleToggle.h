#pragma once

// What the like and favourite switches of article and comment pages have in common. Each kind of page has a
// loader of its own, so that the counters of one never reach the bar of the other.

#include "socket/frame/Request.h"

namespace sockets {

// The switch's new state and the page's counters, as the server words them.
using ToggleCallback = std::function<void(const QString& state, const QString& likes, const QString& comments,
                                          const QString& favourites)>;

class ArticleToggle : public Request {
protected:
    void toggleArticle(const char* action, const char* stateKey, const QString& id, ToggleCallback callback,
                       Handling handling);
    void toggleComment(const char* action, const char* stateKey, const QString& id, ToggleCallback callback,
                       Handling handling);

private:
    platform::HttpTransfer m_commentLoader;
};

} // namespace sockets
