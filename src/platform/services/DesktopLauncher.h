#pragma once

// Hands addresses to the desktop. No desktop places a call, so with simulation on a sheet stands in for a
// phone's dialler and shows the number; without it, "tel:" is refused like any other scheme that it cannot
// open.

#include "platform/services/NativeServices.h"

namespace platform {

class DesktopLauncher : public Launcher {
public:
    explicit DesktopLauncher(bool simulated) : m_simulated(simulated) {}

    bool canOpen(const QString& url) const override;

protected:
    void handOver(const QString& url) override;

private:
    bool m_simulated;
};

} // namespace platform
