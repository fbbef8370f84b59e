/*
 * Builds the signed tail of a page address; the same time text goes into the query and into the
 * hash.
 */
#include "baselib/net/CSecret.h"

#include "baselib/core/TicksAux.h"
#include "baselib/net/MD5.h"
#include "baselib/settings/Settings.h"

#include <QStringList>

namespace baselib {

QString CSecret::getbackparamforKVZ(const QString& uid) {
    const Settings& settings = Settings::current();
    const QString time = QString::number(TicksAux::sysTimeStamp() / 1000);
    return "&timestamp=" + time + "&queryid=" + getMD5Value(uid, settings.secret, time) +
           "&appid=" + settings.appId;
}

QString CSecret::getMD5Value(const QString& uid, const QString& secret, const QString& time) {
    QStringList parts{uid, secret, time};
    // Sorting makes the order of the arguments irrelevant: "b", "a" and "1" are hashed as "1ab".
    parts.sort();
    return MD5::encode(parts.join(QString())).toLower();
}

} // namespace baselib
