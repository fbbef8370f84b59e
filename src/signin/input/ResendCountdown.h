#pragma once

// Asks for an SMS code and keeps the get-code button locked, counting the seconds, until another may be
// asked for. Each screen has its own. The button is rebuilt with its layout, so it is handed in at every
// show.

#include "platform/clock/Timer.h"

namespace toolkit {
class MyButtonEx;
}

namespace signin {

class ResendCountdown : public platform::Object {
public:
    ResendCountdown(int seconds, quint32 restingColor);

    // The button starts out idle; a countdown that still runs takes it over at the next tick. Null while the
    // screen is away.
    void setButton(std::shared_ptr<toolkit::MyButtonEx> button);

    // `type` is one of CSKSMS's. A refusal calls back with the server's message, and the count goes on.
    void onGetCheckNode(const QString& phone, const QString& type,
                        std::function<void(const QString&)> onRefused);

    // The seconds that are left stay, and the next request counts down from them.
    void stop();

private:
    void ontime();
    void showButton(bool counting);

    const int m_seconds;
    const quint32 m_restingColor;
    int m_old;
    std::shared_ptr<toolkit::MyButtonEx> m_button;
    platform::Timer time{this};
};

} // namespace signin
