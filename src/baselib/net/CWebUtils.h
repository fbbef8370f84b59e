#pragma once

// Encodes and decodes whole addresses, leaving the characters that structure them alone. For a single
// parameter's value see UrlBuilder.h.

#include <QString>

namespace baselib {

class CWebUtils {
public:
    // "%" is escaped too, so an address that holds escapes is escaped a second time.
    static QString UrlEncode(const QString& text);

    // The escapes of ; / ? : @ & = + $ , and # stay, and so do malformed ones.
    static QString UrlDecode(const QString& text);
};

} // namespace baselib
