/*
 * Takes a snapshot of the process's environment, as the array's address and the names in it, and
 * keeps one as the starting state.
 */
#include "support/Environment.h"

#include <unistd.h>

namespace support {
namespace {

Environment start;

} // namespace

Environment Environment::now() {
    Environment current{environ, {}};
    for (char** entry = environ; entry && *entry; ++entry) {
        const QByteArray variable(*entry);
        current.names << QString::fromLocal8Bit(variable.left(variable.indexOf('=')));
    }
    return current;
}

// Until noteStart() has run, this gives a null array and no names.
const Environment& Environment::atStart() {
    return start;
}

void Environment::noteStart() {
    start = now();
}

} // namespace support
