#include "standin/api/Call.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace standin {

namespace {

struct CounterKind {
    const char* name;
    unsigned least;
    unsigned spread;
};

const CounterKind& kindOf(Counter counter) {
    static constexpr CounterKind kinds[] = {
        {"play", 1200, 8009}, {"like", 120, 701}, {"download", 40, 409}, {"favourite", 60, 503}};
    return kinds[int(counter)];
}

QString keyOf(Counter counter, const QString& id) {
    return QString(kindOf(counter).name) + '/' + id;
}

QString queryId(const QString& uid, const QString& secret, const QString& time) {
    QStringList parts{uid, secret, time};
    parts.sort();
    return QCryptographicHash::hash(parts.join("").toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace

QString today() {
    return QDate::currentDate().toString(Qt::ISODate);
}

Device& Call::device() const {
    return state.device(parameter("device_id"));
}

Account& Call::account() const {
    Account* named = state.findAccount(parameter("uid"));
    return named ? *named : state.accountOfDevice(parameter("device_id"));
}

QJsonObject Call::withStatus(QJsonObject fields) const {
    fields["is_status"] = flag(account().registered);
    return fields;
}

QString Call::signedPage(const QString& route) const {
    const QString& uid = account().uid;
    // Today's start, so that an address stays the same from one reply to the next.
    const QString time = text(QDate::currentDate().startOfDay().toSecsSinceEpoch());
    return page(route + (route.contains('?') ? "&uid=" : "?uid=") + uid + "&timestamp=" + time +
                "&queryid=" + queryId(uid, options.secret, time) + "&appid=" + options.appId);
}

bool Call::isSigned() const {
    return parameter("appid") == options.appId &&
           parameter("queryid") == queryId(parameter("uid"), options.secret, parameter("timestamp"));
}

QString Call::amount(Counter counter, const QString& id) const {
    constexpr unsigned scatter = 2654435761U;
    const CounterKind& kind = kindOf(counter);
    const qint64 start = kind.least + id.toUInt() * scatter % kind.spread;
    return text(start + state.counters.value(keyOf(counter, id)));
}

void Call::raise(Counter counter, const QString& id, int by) const {
    state.counters[keyOf(counter, id)] += by;
}

void Call::mark(Counter counter, QStringList& list, const QString& id, bool on) const {
    if (list.contains(id) == on)
        return;
    if (on)
        list << id;
    else
        list.removeAll(id);
    raise(counter, id, on ? 1 : -1);
}

bool Call::toggle(Counter counter, QStringList& list, const QString& id) const {
    const bool on = !list.contains(id);
    mark(counter, list, id, on);
    return on;
}

QList<QJsonObject> Call::records(const QString& collection, const QJsonObject& values) const {
    QList<QJsonObject> found = state.records.value(collection);
    const QStringList names = values.keys();
    found.removeIf([&](const QJsonObject& record) {
        return std::any_of(names.begin(), names.end(),
                           [&](const QString& name) { return record[name] != values[name]; });
    });
    return found;
}

int Call::countRecords(const QString& collection, const QJsonObject& values) const {
    return int(records(collection, values).size());
}

void Call::requireSmsCode(const QString& mobile) const {
    require(sms.accepts(mobile, parameter("smscode")), "验证码错误或已失效");
}

} // namespace standin
