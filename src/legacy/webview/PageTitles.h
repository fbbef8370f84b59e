#pragma once

// The titles that the older web page screen gives to pages by their addresses.

#include <QString>

namespace legacy {

struct PageTitle {
    // A part of the address.
    const char* key;
    const char* title;

    // The event by which such a page is left, if it has its own.
    const char* back = "";
};

// The first row whose key the address contains, or null.
const PageTitle* findPageTitle(const QString& url);

} // namespace legacy
