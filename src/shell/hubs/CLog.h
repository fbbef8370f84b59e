#pragma once

// "application.log", the record of one run, and the debug trace that most diagnostics go to. Secrets in
// addresses are masked in both.

#include <QStringList>

namespace shell {

class CLog {
public:
    // An empty path means "application.log" in private storage.
    explicit CLog(QString path = {}) : m_path(std::move(path)) {}

    static CLog& instance();

    // Creates or empties the file.
    void clear();

    // Appends a line, but only while the file exists. `owner` is a qualified class name, such as
    // "model::CDataManager".
    template <class... Texts>
    void logObject(const QString& owner, const Texts&... values) {
        append(owner, QStringList{QString(values)...});
    }

    // Never touches the file.
    void traceLog(const QString& owner, const QString& message);

    QString logURI() const;

private:
    void append(const QString& owner, const QStringList& values);
    QString path() const;

    QString m_path;
};

} // namespace shell
