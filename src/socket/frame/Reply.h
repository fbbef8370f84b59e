#pragma once

// The server's replies, read by key. A field that is missing or of the wrong kind reads as empty.

#include "baselib/values/LooseJson.h"

#include <QStringList>

namespace sockets {

// One object of a reply.
class Record {
public:
    explicit Record(const QJsonValue& value) : m_fields(value.toObject()) {}

    QJsonValue value(const QString& key) const { return m_fields.value(key); }
    bool has(const QString& key) const { return baselib::json::present(value(key)); }

    QString text(const QString& key) const { return baselib::json::text(value(key)); }
    int integer(const QString& key) const { return baselib::json::integer(value(key)); }

    // True unless it is "0", so a missing flag is true.
    bool flag(const QString& key) const { return baselib::json::flag(value(key)); }
    bool isOne(const QString& key) const { return baselib::json::isOne(value(key)); }

    Record record(const QString& key) const { return Record(value(key)); }
    QList<Record> records(const QString& key) const { return listOf(value(key)); }
    QStringList texts(const QString& key) const;

    static QList<Record> listOf(const QJsonValue& list);

private:
    QJsonObject m_fields;
};

// A whole reply. As a record, it reads the fields of its `content`.
class Reply : public Record {
public:
    explicit Reply(const QJsonObject& envelope) : Record(envelope.value("content")), m_envelope(envelope) {}

    bool succeeded() const { return baselib::json::isZero(m_envelope.value("error")); }

    // 0 for a success and for nothing else.
    int code() const;
    QString message() const { return m_envelope.text("message"); }

    QJsonValue content() const { return m_envelope.value("content"); }
    const Record& envelope() const { return m_envelope; }

private:
    Record m_envelope;
};

// False for a missing value, null, false, 0 and the empty text; true for all else, the text "0" included.
bool truthOf(const QJsonValue& value);

} // namespace sockets
