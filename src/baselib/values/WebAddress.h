#pragma once

// The one test for an address that may be fetched, played or handed to the browser.

#include <QString>

namespace baselib {

inline bool isWebAddress(const QString& address) {
    return address.startsWith("http://", Qt::CaseInsensitive) ||
           address.startsWith("https://", Qt::CaseInsensitive);
}

} // namespace baselib
