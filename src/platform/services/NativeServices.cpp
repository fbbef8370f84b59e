#include "platform/services/NativeServices.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/Runtime.h"

namespace platform {

NativeServices& NativeServices::current() {
    return Runtime::current().services();
}

void ExternalService::report(const QString& code, const QString& level) {
    Clock::later(this, [this, code, level] {
        dispatchEventWith(Status, false, QVariantMap{{"code", code}, {"level", level}});
    });
}

} // namespace platform
