#pragma once

// Signs the addresses of the server's pages with the user's id, the time and the shared secret.

#include <QString>

namespace baselib {

class CSecret {
public:
    // "&timestamp=...&queryid=...&appid=...", to follow a query that holds the same user id.
    static QString getbackparamforKVZ(const QString& uid);

    // The lower-case MD5 of the three, sorted as texts and joined.
    static QString getMD5Value(const QString& uid, const QString& secret, const QString& time);
};

} // namespace baselib
