#pragma once

// The time-limited play address of a video, which renews itself once it has expired.

#include <QString>

#include <memory>

namespace model {

struct CloudAddress {
    QString baidu_url;

    // Unix time in seconds.
    double baidu_time_exp = 0;

    // An empty expiry is 0; one that is no number never passes.
    void setCloudAddress(const QString& address, const QString& expiry);

protected:
    // `self` receives the renewed address, unless it has gone by then.
    QString playUrl(const QString& id, const QString& plainUrl, std::weak_ptr<CloudAddress> self);
};

} // namespace model
