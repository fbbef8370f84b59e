#pragma once

// What the pages' scripts ask for, at "data/<name>" below the web root. The replies have the API's envelope,
// but a request proves itself by the signature of its page's address instead of the token.

#include "standin/api/Call.h"

#include <span>

namespace standin {

struct PageAction {
    enum Access {
        Signed,
        // The application does not sign the purchase page, so there a known `uid` is enough.
        Named,
        Public,
    };

    const char* name;
    QJsonValue (*run)(Call&);
    const char* method = "GET";
    Access access = Signed;
};

using PageActions = std::span<const PageAction>;

PageActions accountPageActions();
PageActions communityPageActions();
PageActions shopPageActions();

QJsonObject entryRecord(const Entry& entry);

QJsonObject answerPage(Call& call, const QString& name);

} // namespace standin
