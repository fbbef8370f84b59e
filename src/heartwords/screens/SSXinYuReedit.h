#pragma once

// The card editor, opened on a card that the user has saved before.

#include "heartwords/screens/SSXinYuEdit.h"

class QJsonValue;

namespace heartwords {

class SSXinYuReedit : public SSXinYuEdit {
public:
    // Fetches the card and opens it when it arrives. If it does not, the canvas keeps what it holds.
    void setid(const QString& id);

private:
    void openSavedCard(const QJsonValue& content);
};

} // namespace heartwords
