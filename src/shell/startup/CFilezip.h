#pragma once

// Copies an archive of the package into private storage and unpacks it there, one step to a turn.

#include "platform/core/Object.h"

namespace shell {

class CFilezip : public platform::Object {
public:
    // Returns at once. `onUnpacked` runs only if every entry could be written.
    void unzip(const QString& path, std::function<void()> onUnpacked);

private:
    void copyArchive(const QString& path);
    void unpack(const QString& copy);

    std::function<void()> m_onUnpacked;
};

} // namespace shell
