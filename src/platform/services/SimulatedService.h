#pragma once

// WeChat, Weibo, Alipay and push have no desktop form. When simulation is on, a sheet that says so lets the
// person approve or refuse, and the choice is reported as the real service would report it.

#include "platform/services/NativeServices.h"

namespace platform {

class SimulatedService : public ExternalService {
public:
    enum class Kind { WeChat, Weibo, Alipay, Push };

    SimulatedService(Kind kind, bool simulated) : m_kind(kind), m_simulated(simulated) {}

    bool isAvailable() const override { return m_simulated; }
    void call(const QString& function, const QStringList& arguments) override;

private:
    struct Report {
        QString code;
        QString level;
    };

    void handleWeChatMessage(const QString& json);
    void registerForPush();
    void ask(const QString& title, const QString& question, const Report& approved, const Report& refused);

    Kind m_kind;
    bool m_simulated;
    bool m_asked = false;
};

} // namespace platform
