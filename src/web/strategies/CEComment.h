#pragma once

// The strategy of a community post with its comments and its like.

#include "web/strategies/CommentPage.h"

namespace web {

class CEComment : public CommentPage {
public:
    CEComment();

    void doAPI(const QString& command) override;

private:
    void onToggle() override;
    void refreshCommunity();
};

} // namespace web
