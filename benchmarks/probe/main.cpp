// Starts the application as its own main() does, runs one scenario on it and prints the readings as JSON.
// With "heavyfile", "repeatedfile" or "longpathfile" it only writes such a save file, for a later launch: the
// hubs are static, so the launch that reads the file must be a process of its own.

#include "baselib/settings/Settings.h"
#include "baselib/values/BigEndian.h"
#include "benchmarks/Plan.h"
#include "benchmarks/probe/HeavyUser.h"
#include "benchmarks/probe/Scenarios.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "shell/startup/Orvik_KVZ7_APhone.h"

#include <QJsonDocument>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

int main(int argc, char** argv) {
    using platform::Runtime;

    baselib::Settings& settings = baselib::Settings::current() = baselib::Settings::fromEnvironment();
    if (argc != 2 || settings.storage.isEmpty()) {
        std::fputs("This program is started by orvik-bench.\n", stderr);
        return EXIT_FAILURE;
    }
    baselib::BigEndianWriter deviceId;
    deviceId.writeText(benchmarks::DeviceId);
    platform::files::write(settings.storage + "/reg.dat", deviceId.bytes());

    // Only the probe lets pages run the collector, so that a reading of memory need not count garbage.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --js-flags=--expose-gc");
    const Runtime::Process process(argc, argv);
    const Runtime runtime({.title = "云豚乐园", .storagePath = settings.storage});
    const std::map<std::string, void (*)()> writers{{"heavyfile", benchmarks::writeHeavySaveFile},
                                                    {"repeatedfile", benchmarks::writeRepeatedMediaSaveFile},
                                                    {"longpathfile", benchmarks::writeLongPathSaveFile}};
    const auto writer = writers.find(argv[1]);
    if (writer == writers.end())
        shell::Orvik_KVZ7_APhone::launch();

    int status = EXIT_SUCCESS;
    try {
        if (writer != writers.end())
            writer->second();
        else
            std::fputs(QJsonDocument(benchmarks::runScenario(argv[1])).toJson().constData(), stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = EXIT_FAILURE;
    }

    // There is nothing to save, and taking the application apart is not measured.
    std::fflush(nullptr);
    std::_Exit(status);
}
