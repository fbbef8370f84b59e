#pragma once

// Runs a program to its end and returns what it printed. Throws std::runtime_error when it fails.

#include <QProcess>

#include <stdexcept>

namespace benchmarks {

inline QByteArray run(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed\n" +
                                 process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace benchmarks
