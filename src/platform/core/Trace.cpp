/*
 * Passes trace lines to a replaceable sink and ends the exceptions of handlers there, so that the
 * caller of runHandler() goes on.
 */
#include "platform/core/Trace.h"

namespace platform {
namespace {

// Never destroyed: destructors of static objects may still trace.
std::function<void(const QString&)>& sink() {
    static auto& function = *new std::function<void(const QString&)>;
    return function;
}

} // namespace

void trace(const QString& line) {
    if (sink())
        sink()(line);
}

void setTraceSink(std::function<void(const QString&)> function) {
    sink() = std::move(function);
}

void runHandler(const std::function<void()>& handler) {
    // Only exceptions derived from std::exception end here; a thrown value of another type passes
    // through to the caller.
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        trace(UncaughtPrefix + QString::fromUtf8(error.what()));
    }
}

} // namespace platform
