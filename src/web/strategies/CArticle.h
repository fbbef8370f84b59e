#pragma once

// The strategy of article pages: comments, the favourite mark and the share sheet.

#include "web/strategies/CommentPage.h"

namespace web {

class CArticle : public CommentPage {
public:
    CArticle();

    void doAPI(const QString& command) override;

private:
    void onToggle() override;
    void goBack();
};

} // namespace web
