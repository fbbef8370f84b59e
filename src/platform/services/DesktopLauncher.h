#pragma once

// Hands addresses to the desktop. No desktop places a call or has the phone's WeChat or Alipay, so with
// simulation on a sheet stands in for the dialler or the application and hands nothing on; without it, their
// schemes are refused like any other that it cannot open.

#include "platform/services/NativeServices.h"

namespace platform {

class DesktopLauncher : public Launcher {
public:
    explicit DesktopLauncher(bool simulated) : m_simulated(simulated) {}

    bool canOpen(const QString& url) const override;

protected:
    void handOver(const QString& url, const QString& prepared) override;

private:
    bool m_simulated;
};

} // namespace platform
