#pragma once

// One request as the stand-in received it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace standin {

struct Upload {
    QString field;
    QString fileName;
    QString contentType;
    QByteArray data;
};

struct Request {
    // Names and decoded values in wire order. A bare query element is a name without a value.
    using Pairs = QList<std::pair<QString, QString>>;

    QString method;
    // Path and query exactly as they were sent: "/api/index.php?action=initialize&device_id=…".
    QString target;
    QString path;
    // Both are empty unless the request goes to the API: "index.php" and "initialize".
    QString script;
    QString action;
    // The query without "action".
    Pairs parameters;
    // The "Range" header as it was sent.
    QString range;

    // The text parts and the file parts of a multipart body.
    Pairs fields;
    QList<Upload> uploads;

    // The raw request line without its protocol version: "GET /api/index.php?action=…".
    QString line() const { return method + ' ' + target; }

    bool hasParameter(const QString& name) const;
    QString parameter(const QString& name) const;
    QStringList parameterNames() const;
    QString field(const QString& name) const;
    QByteArray upload(const QString& field) const;
};

} // namespace standin
