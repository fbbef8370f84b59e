#pragma once

// Switches the favourite mark of an article, or of the item of a comment page.

#include "socket/articles/ArticleToggle.h"

namespace sockets {

class CSKFavChange : public ArticleToggle {
public:
    void send(const QString& articleId, ToggleCallback callback);

    // From a comment page.
    void send1(const QString& itemId, ToggleCallback callback);
};

} // namespace sockets
