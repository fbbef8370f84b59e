#pragma once

// The debug trace, and the one place where exceptions of handlers end.

#include <QString>

#include <functional>
#include <stdexcept>

namespace platform {

// A failure with a text for the trace. It ends the handler that threw it and nothing more.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// How the trace line of an exception that ended a handler begins.
inline constexpr const char* UncaughtPrefix = "Uncaught error: ";

void trace(const QString& line);

// Lines are dropped while there is no sink.
void setTraceSink(std::function<void(const QString&)> sink);

// Runs a handler, if there is one. What it throws is traced and goes no further.
void runHandler(const std::function<void()>& handler);

} // namespace platform
