// The stand-in as a program: serves until it is told to end.

#include "standin/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace {

using namespace standin;

// Flushed line by line, because stdout is buffered in blocks when it is not a terminal and a
// waiting reader would see nothing.
void print(const QString& line) {
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

Options optionsFrom(const QCoreApplication& application) {
    const QCommandLineOption port("port", "The loopback port; 0 takes a free one.", "PORT",
                                  QString::number(Options::defaultPort));
    const QCommandLineOption state("state", "Keeps accounts and uploads in this folder between runs.",
                                   "FOLDER");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the server of 云豚乐园, with demo content.");
    parser.addHelpOption();
    parser.addOptions({port, state});
    // Ends the program itself after --help or an unknown option.
    parser.process(application);

    bool isPort = false;
    Options options;
    // The conversion also checks the range: "70000" fails just as "abc" does, and both end in the
    // exception below.
    options.port = parser.value(port).toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port needs a number from 0 to 65535");
    options.stateFolder = parser.value(state);
    options.onSms = [](const Sms& sms) { print("SMS to " + sms.mobile + ": code " + sms.code); };
    return options;
}

void greet(const Server& server) {
    print("Stand-in server: API " + server.apiBase() + ", pages " + server.webRoot());
    print(QString("Demo account: phone %1, password %2").arg(demo::phone, demo::password));
    print(QString("Stored-value card: %1, password %2").arg(demo::cardNumber, demo::cardPassword));
    print(QString("Enterprise number: %1").arg(demo::enterpriseNumber));
}

} // namespace

// The main thread starts the server, prints the greeting and then sleeps in sigwait() until one of
// the three signals arrives. Leaving the try block destroys the server while the application
// object still exists. An exception from the options or the server's start is printed to stderr
// and gives exit code 1.
int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only sigwait() sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, ending);
    // Threads inherit this mask from the one that creates them. Without it a signal would take its
    // default action and kill the process before the server is destroyed.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        const Server server(optionsFrom(application));
        greet(server);
        int received = 0;
        sigwait(&endings, &received);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvik-standin: %s\n", error.what());
        return 1;
    }
}
