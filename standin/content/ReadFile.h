#pragma once

// Reads a whole file; one that cannot be read is empty.

#include <QFile>

namespace standin {

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace standin
