/*
 * Hands links to the WeChat bridge and fetches the share picture. Both public share methods go
 * through one helper and differ only in the flag for moments. The download runs apart from
 * sharing: its outcome is kept in a member that callers can query.
 */
#include "baselib/net/CShareUtil.h"

#include "baselib/settings/Settings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CExchageInfo.h"

namespace baselib {
namespace {

QString inStorage(const char* path) {
    // The path is relative to private storage and has no leading slash, as one is added here.
    return platform::Runtime::current().storagePath() + '/' + path;
}

void share(const QString& weburl, const QString& title, const QString& description, bool toMoments) {
    shell::CExchageInfo::instance().sharecontentwithWX({{"action", "分享"},
                                                        {"webpageUrl", weburl},
                                                        {"title", title},
                                                        {"description", description},
                                                        {"thumbPath", inStorage("html/icon128.png")},
                                                        {"pengyouquan", toMoments}});
}

} // namespace

CShareUtil::CShareUtil() : CSingleton(typeid(CShareUtil), "comlib.qoz.util::CShareUtil") {}

CShareUtil& CShareUtil::instance() {
    return getInstanceOrCreate<CShareUtil>();
}

void CShareUtil::dowexinshare(const QString& weburl, const QString& title, const QString& description) const {
    share(weburl, title, description, false);
}

void CShareUtil::dowecircleshare(const QString& weburl, const QString& title,
                                 const QString& description) const {
    share(weburl, title, description, true);
}

void CShareUtil::downloadpic() {
    const auto store = [this](const platform::HttpResponse& response) {
        // The write is skipped when the response is not ok, so an error page does not replace an
        // earlier picture. The flag tells about the latest finished download: a failed repeat sets
        // it back to false.
        m_downloaded = response.ok() && platform::files::write(inStorage("image/pic.jpg"), response.body);
    };
    // The name is appended directly because webRoot ends in "/".
    m_transfer.start({.url = Settings::current().webRoot + "images/share.jpg"}, {.onFinished = store});
}

} // namespace baselib
