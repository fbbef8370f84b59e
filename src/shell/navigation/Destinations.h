#pragma once

// What navigation hands to the screens that need more than being shown. Such a screen derives from its
// interface besides the screen base, so that the handlers need not know its class.

#include <QString>

namespace shell {

// "onevideo" and "onesound".
struct CourseDestination {
    virtual ~CourseDestination() = default;

    // `vid` is "0" when no episode is named.
    virtual void settype_id(const QString& id, const QString& vid) = 0;
};

// "onevideobuy" and "onesoundbuy".
struct PurchaseDestination {
    virtual ~PurchaseDestination() = default;
    virtual void setdata(const QString& pid, const QString& tid) = 0;
};

// "mydownloaddetail".
struct DownloadsDestination {
    virtual ~DownloadsDestination() = default;
    virtual void setindex(int index) = 0;
};

// "webview".
struct WebPageDestination {
    virtual ~WebPageDestination() = default;

    // `back` becomes the screen's back record.
    virtual void setUrl(const QString& url, const QString& back) = 0;
    virtual void showHistory() = 0;
};

// "homeland", "score", "subjectkecheng", "fenlingkecheng" and "buycourse".
struct ResidentPageDestination {
    virtual ~ResidentPageDestination() = default;

    // The address ends in "uid=", and the screen completes it.
    virtual void setUrl(const QString& url) = 0;
    virtual void resetuid() = 0;
    virtual void refreshurl(bool breload) = 0;
    virtual void setparam(const QString& param) = 0;
};

} // namespace shell
