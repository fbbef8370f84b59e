#pragma once

// Hands addresses to the desktop. No desktop places a call, so with simulation on a sheet stands in for a
// phone's dialler and shows the number; without it, "tel:" is as unknown as any other scheme.

#include "platform/services/NativeServices.h"

namespace platform {

class DesktopLauncher : public Launcher {
public:
    explicit DesktopLauncher(bool simulated) : m_simulated(simulated) {}

    bool canOpen(const QString& url) const override;
    void open(const QString& url) override;

private:
    bool m_simulated;
};

} // namespace platform
