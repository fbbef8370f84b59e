/*
 * Starts the program: reads the settings from the environment, sets up tracing and the runtime,
 * launches the shell and returns the run's exit code.
 */
#include "baselib/settings/Settings.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "shell/startup/Orvik_KVZ7_APhone.h"

#include <cstdio>
#include <cstdlib>

namespace {

void printLine(const QString& line) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

} // namespace

int main(int argc, char** argv) {
    using platform::Runtime;

    // A reference, so the assignment below replaces the settings that the rest of the program
    // reads.
    baselib::Settings& settings = baselib::Settings::current();
    try {
        settings = baselib::Settings::fromEnvironment();
    } catch (const platform::Error& error) {
        printLine(error.text());
        return EXIT_FAILURE;
    }
    if (settings.trace)
        platform::setTraceSink(printLine);

    // Declared before the runtime and therefore destroyed after it.
    const Runtime::Process process(argc, argv);
    Runtime runtime({
        .title = "云豚乐园",
        .stageSize = settings.stage,
        .storagePath = settings.storage.isEmpty() ? Runtime::defaultStoragePath("orvik") : settings.storage,
        .simulateServices = settings.simulateServices,
    });
    shell::Orvik_KVZ7_APhone::launch();
    return runtime.run();
}
