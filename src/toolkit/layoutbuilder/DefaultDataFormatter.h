#pragma once

// Reads and writes layouts as JSON text. The text is stable: members come in the order of their keys.

#include <QJsonValue>

namespace toolkit {

class IDataFormatter {
public:
    virtual ~IDataFormatter() = default;
    virtual QJsonValue read(const QJsonValue& data) const = 0;
    virtual QString write(const QJsonValue& data) const = 0;
    virtual bool prettyData() const = 0;
    virtual void setPrettyData(bool pretty) = 0;
};

class DefaultDataFormatter : public IDataFormatter {
public:
    // Parses a text, and throws if it is no JSON. Any other value comes back as it is.
    QJsonValue read(const QJsonValue& data) const override;
    QString write(const QJsonValue& data) const override;

    // One member to a line, indented two spaces per level.
    bool prettyData() const override { return _prettyData; }
    void setPrettyData(bool pretty) override { _prettyData = pretty; }

private:
    bool _prettyData = true;
};

} // namespace toolkit
