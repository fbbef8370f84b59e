#pragma once

// The environment's array and the names in it. Adding a variable while other threads run may move the array
// under a getenv() on another thread, so the tests compare it with how it was before the first test.

#include <QStringList>

namespace support {

struct Environment {
    char** array = nullptr;
    QStringList names;

    static Environment now();

    // As the process had it once its runtime was set up; main() notes it.
    static const Environment& atStart();
    static void noteStart();
};

} // namespace support
