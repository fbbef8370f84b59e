#include "platform/runtime/Runtime.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The browser engine and the media framework trip these two checks on their own.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:detect_leaks=0:handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // ORVIK_TEST_PLATFORM=xcb shows the tests in a real window.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ORVIK_TEST_PLATFORM", "offscreen").toUtf8());
    if (qEnvironmentVariableIsSet("ORVIK_TEST_OPENGL"))
        qputenv("QT_XCB_GL_INTEGRATION", "xcb_glx");
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext=false;qt.multimedia.*=false");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-logging --disable-background-networking "
                                          "--host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
    const platform::Runtime::Process process(argc, argv);
    support::Environment::noteStart();
    const int result = RUN_ALL_TESTS();

    // The application's static objects are made to last as long as the process, not to be taken apart.
    std::fflush(nullptr);
    std::_Exit(result);
}
