#pragma once

// One request on its way through an action, with everything that the action may read and change.

#include "standin/Options.h"
#include "standin/Request.h"
#include "standin/State.h"
#include "standin/api/SmsGateway.h"
#include "standin/content/Catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace standin {

inline constexpr char webFolder[] = "/v8/";

// Thrown by an action to answer with an error envelope.
struct Refusal {
    QString message;
};

inline void require(bool condition, const char* message) {
    if (!condition)
        throw Refusal{QString::fromUtf8(message)};
}

// The server sends its numbers and flags as texts.
inline QString text(qint64 number) {
    return QString::number(number);
}
inline QString flag(bool on) {
    return on ? "1" : "0";
}

QString today();

enum class Counter { Play, Like, Download, Favourite };

struct Call {
    QString parameter(const char* name) const { return request.parameter(name); }

    Device& device() const;
    // The account of `uid`. Before a client knows its id, that is the account of its device.
    Account& account() const;
    // The fields with `is_status` added.
    QJsonObject withStatus(QJsonObject fields = {}) const;

    // The address of a path; an empty path stays empty.
    QString url(const QString& path) const { return path.isEmpty() ? path : origin + path; }
    QString page(const QString& route) const { return origin + webFolder + route; }

    // For a route with a query that the account may follow.
    QString signedPage(const QString& route) const;
    // Whether `queryid` is what the secret gives for the request's `uid` and `timestamp`.
    bool isSigned() const;

    // Every id starts from a believable figure of its own.
    QString amount(Counter counter, const QString& id) const;
    void raise(Counter counter, const QString& id, int by = 1) const;
    // Puts an id on one of the account's lists or takes it off, and moves its counter with it.
    void mark(Counter counter, QStringList& list, const QString& id, bool on) const;
    // Returns the new state.
    bool toggle(Counter counter, QStringList& list, const QString& id) const;

    // The records of a collection that hold these values, oldest first.
    QList<QJsonObject> records(const QString& collection, const QJsonObject& values = {}) const;
    int countRecords(const QString& collection, const QJsonObject& values) const;

    // Refuses the request unless `smscode` is the code last sent to that phone.
    void requireSmsCode(const QString& mobile) const;

    const Request& request;
    const Options& options;
    const Catalogue& catalogue;
    State& state;
    SmsGateway& sms;
    QString origin;
    // Fields that go beside `content` in the envelope.
    QJsonObject beside;
};

} // namespace standin
