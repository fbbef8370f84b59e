#pragma once

// How a stand-in is set up. The tokens and signing values are those that the application uses by default.

#include <QString>

#include <functional>

namespace standin {

struct Sms {
    QString mobile;
    QString type;
    QString code;
};

struct Options {
    static constexpr int defaultPort = 18620;
    static constexpr int anyPort = 0;

    int port = anyPort;
    // Where the state lasts between runs; empty keeps it in memory.
    QString stateFolder;
    // The generated demo content; empty for "standin-content" beside the executable.
    QString contentFolder;

    QString apiToken = "standin-api-token";
    QString smsToken = "standin-sms-token";
    QString appId = "standin-app";
    QString secret = "standin-secret";

    // Told of every code that is "sent", on one of the server's threads.
    std::function<void(const Sms&)> onSms;
};

} // namespace standin
