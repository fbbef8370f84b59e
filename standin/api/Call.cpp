#include "standin/api/Call.h"

#include <QDate>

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

int Call::countRecords(const QString& collection, const QJsonObject& values) const {
    const QList<QJsonObject> records = state.records.value(collection);
    const QStringList names = values.keys();
    return int(std::count_if(records.begin(), records.end(), [&](const QJsonObject& record) {
        return std::all_of(names.begin(), names.end(),
                           [&](const QString& name) { return record[name] == values[name]; });
    }));
}

void Call::requireSmsCode(const QString& mobile) const {
    require(sms.accepts(mobile, parameter("smscode")), "验证码错误或已失效");
}

} // namespace standin
