/*
 * Holds the steps that the service interfaces share: finding the set of the current runtime,
 * putting a status report off to a later turn and checking an address before a launcher hands it
 * over.
 */
#include "platform/services/NativeServices.h"

#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"

#include <QUrl>

namespace platform {

NativeServices& NativeServices::current() {
    return Runtime::current().services();
}

void ExternalService::report(const QString& code, const QString& level) {
    // Code and level are captured by copy, as the caller's strings may be gone by then.
    Clock::later(this, [this, code, level] {
        dispatchEventWith(Status, false, QVariantMap{{"code", code}, {"level", level}});
    });
}

void Launcher::open(const QString& url, const QString& prepared) {
    // The rest of the address may hold a number or a secret.
    if (!canOpen(url)) {
        trace("Nothing opens an address of the scheme \"" + QUrl(url).scheme() + "\", so it stays unopened");
        return;
    }
    handOver(url, prepared);
}

} // namespace platform
