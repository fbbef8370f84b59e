/*
 * Chooses between the cloud address and the plain one at each play. The first play after expiry
 * gets the plain address and sends the renewal request; the reply fills the cloud address for
 * later plays.
 */
#include "model/items/CloudAddress.h"

#include "baselib/values/Numbers.h"
#include "platform/clock/Clock.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKUpdateBaidu.h"

namespace model {

void CloudAddress::setCloudAddress(const QString& address, const QString& expiry) {
    baidu_url = address;
    baidu_time_exp = baselib::parseNumber(expiry);
}

QString CloudAddress::playUrl(const QString& id, const QString& plainUrl, std::weak_ptr<CloudAddress> self) {
    if (baidu_url.isEmpty())
        return plainUrl;
    // Milliseconds become seconds to match the expiry: with an expiry of 1000, a clock at 1000500
    // gives 1000.5 and has expired.
    const bool expired =
        static_cast<double>(platform::Clock::wallTime().toMSecsSinceEpoch()) / 1000 > baidu_time_exp;
    if (!expired)
        return baidu_url;

    // Cleared first, so that plays before the reply ask no second time.
    baidu_url.clear();
    if (auto* request = shell::CGlobalData::g_updatebaidu) {
        request->send(id, [self = std::move(self)](const QString& address, const QString& expiry) {
            if (const auto video = self.lock())
                video->setCloudAddress(address, expiry);
        });
    }
    return plainUrl;
}

} // namespace model
