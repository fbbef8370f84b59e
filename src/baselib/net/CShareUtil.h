#pragma once

// Shares a page's link to a WeChat chat or to the user's moments. The result comes back to the root, not
// here.

#include "baselib/core/CSingleton.h"
#include "platform/net/HttpTransfer.h"

namespace baselib {

class CShareUtil : public CSingleton {
public:
    CShareUtil();
    static CShareUtil& instance();

    // To a chat, and to moments. The thumbnail is always the application's icon.
    void dowexinshare(const QString& weburl, const QString& title, const QString& description) const;
    void dowecircleshare(const QString& weburl, const QString& title, const QString& description) const;

    // Fetches the server's share picture into "image/pic.jpg" in private storage.
    void downloadpic();
    bool pictureDownloaded() const { return m_downloaded; }

private:
    platform::HttpTransfer m_transfer;
    bool m_downloaded = false;
};

} // namespace baselib
