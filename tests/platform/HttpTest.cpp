/*
 * Runs HttpTransfer against a local server that can serve files or made-up bytes and can fail on
 * request. Each test starts a transfer, lets it settle and compares the reported outcome with what
 * was served. The shared start() gathers outcomes in a list, so a missing or doubled report shows
 * up as a wrong count. Redirects come from a small hand-written TCP server.
 */
#include "platform/net/HttpTransfer.h"
#include "standin/Server.h"
#include "support/StageTest.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace platform {
namespace {

using standin::Fault;

class HttpTest : public support::StageTest {
protected:
    void start(const HttpRequest& request) {
        outcomes.clear();
        transfer.start(
            request, {.onFinished = [this](const HttpResponse& response) { outcomes.push_back(response); }});
        // Nothing may be reported from inside start itself, not even for an address that can't
        // work.
        EXPECT_TRUE(outcomes.empty());
    }

    standin::Server server;
    HttpTransfer transfer;
    std::vector<HttpResponse> outcomes;
};

TEST_F(HttpTest, SendsTheQueryByteForByteUnlessAnEscapeIsFaultyOrNeedless) {
    const QString wellFormed = "a=%E4%BA%91%20%2B%26%3D%2525&&bare&b=x+y/z:@,;";
    // Correct escapes pass unchanged, including the doubly escaped %2525, the empty pair and the
    // bare name. A lone % becomes %25 and raw characters are escaped, while %41 and %7E need no
    // escape and turn into A and ~; %2f only gains capitals.
    const std::pair<QString, QString> cases[] = {
        {wellFormed, wellFormed},
        {"a=%E4%BA%91&b=50%&c=云 x", "a=%E4%BA%91&b=50%25&c=%E4%BA%91%20x"},
        {"a=%41%7E%2f", "a=A~%2F"},
    };
    const QString url = server.serve("/file.txt", "hello");
    for (const auto& [query, sent] : cases) {
        start({.url = url + '?' + query});
        settle();
        EXPECT_EQ(server.lastRequest("/file.txt").target, "/file.txt?" + sent);
        EXPECT_EQ(outcomes.at(0).body, "hello");
    }
}

TEST_F(HttpTest, FollowsARedirectAndReportsOnlyTheLastReply) {
    // The redirect has a body of its own, two bytes that must not end up in the reported one.
    const QByteArray redirect = "HTTP/1.1 302 Found\r\nContent-Length: 2\r\nLocation: " +
                                server.serve("/file.txt", "hello").toUtf8() + "\r\n\r\n->";
    QTcpServer forwarder;
    ASSERT_TRUE(forwarder.listen(QHostAddress::LocalHost));
    QObject::connect(&forwarder, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = forwarder.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            // The blank line ends the request's head; the reply waits for it.
            if (socket->readAll().endsWith("\r\n\r\n"))
                socket->write(redirect);
        });
    });
    start({.url = QString("http://127.0.0.1:%1/moved").arg(forwarder.serverPort())});
    settle();

    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, 200);
    // Five is the length of "hello"; the redirect's own length was 2.
    EXPECT_EQ(outcomes[0].contentLength(), 5);
    EXPECT_EQ(outcomes[0].body, "hello");
}

TEST_F(HttpTest, StreamsARangeAfterItsHead) {
    QByteArray body;
    // Stays empty until the head arrives. Data that came before it would add the wrong text to the
    // body and spoil the comparison at the end.
    std::optional<qint64> announced;
    transfer.start(
        {.url = server.serveSynthetic("/large.mp4", 5000000), .headers = {{"Range", "bytes=1000-"}}},
        {.onHead = [&](const HttpResponse& head) { announced = head.contentLength(); },
         .onData = [&](const QByteArray& bytes) { body += announced ? bytes : "too early"; }});
    settle();
    // Leaving out the first 1000 of 5000000 bytes leaves 4999000.
    EXPECT_EQ(announced, 4999000);
    EXPECT_TRUE(body == standin::Server::syntheticBytes(1000, 4999000));
}

TEST_F(HttpTest, EveryFailureIsOneOutcomeThatHidesTheAddress) {
    // The token is there to be searched for in the error text, which must not repeat the address.
    const QString url = server.serveSynthetic("/file.mp3", 100000) + "?token=secret";
    const auto expectOneFailure = [&] {
        settle();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].ok());
        EXPECT_FALSE(outcomes[0].error.contains("secret"));
    };
    for (const auto kind : {Fault::HttpError, Fault::Dropped, Fault::CutShort}) {
        server.fail("/file.mp3", {kind});
        start({.url = url});
        expectOneFailure();
    }
    // The server holds its reply back, so only the stall timeout of 1000 ms can end this exchange;
    // advancing 1100 passes it.
    server.fail("/file.mp3", {Fault::Held});
    start({.url = url, .stallTimeout = 1000});
    advance(1100);
    expectOneFailure();

    server.stop();
    // With the server stopped, the first address has nobody listening; the others are a local file
    // and an empty address.
    for (const QString& dead : {url, QString("file:///etc/hostname"), QString()}) {
        start({.url = dead});
        expectOneFailure();
    }
}

TEST_F(HttpTest, AnAbandonedExchangeReportsNothing) {
    const QString url = server.serveSynthetic("/file.mp3", 9000000);
    // A finished report adds 100 and a piece of data adds 1, so a total of 1 means a single piece
    // and no ending.
    int reports = 0;
    auto doomed = std::make_unique<HttpTransfer>();
    doomed->start({.url = url}, {.onFinished = [&](auto&) { reports += 100; },
                                 .onData =
                                     [&](auto&) {
                                         ++reports;
                                         // Destroys the transfer from within its own callback,
                                         // which must neither crash nor bring a further piece.
                                         doomed = nullptr;
                                     }});
    auto owner = std::make_unique<Object>();
    // The guard ties the callback to the owner, which is gone before the reply can come.
    HttpTransfer::fetch({.url = url}, guard(owner.get(), [&](auto&) { reports += 100; }));
    owner = nullptr;
    start({.url = url});
    // Abandoned right after the start, this one must leave the list of outcomes empty.
    transfer.abandon();

    settle();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
} // namespace platform
