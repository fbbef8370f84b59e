#include "platform/net/HttpTransfer.h"
#include "standin/Server.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using standin::Fault;

class HttpTest : public support::StageTest {
protected:
    void start(const HttpRequest& request) {
        outcomes.clear();
        transfer.start(
            request, {.onFinished = [this](const HttpResponse& response) { outcomes.push_back(response); }});
        EXPECT_TRUE(outcomes.empty());
    }

    standin::Server server;
    HttpTransfer transfer;
    std::vector<HttpResponse> outcomes;
};

TEST_F(HttpTest, SendsTheQueryByteForByte) {
    const QString target = "/file.txt?a=%E4%BA%91%20%2B%26%3D%2525&&bare&b=x+y/z:@,;";
    server.serve("/file.txt", "hello");
    start({.url = server.url(target)});
    settle();
    EXPECT_EQ(server.lastRequest("/file.txt").target, target);
    EXPECT_EQ(outcomes.at(0).body, "hello");
}

TEST_F(HttpTest, StreamsARangeAfterItsHead) {
    QByteArray body;
    std::optional<qint64> announced;
    transfer.start(
        {.url = server.serveSynthetic("/large.mp4", 5000000), .headers = {{"Range", "bytes=1000-"}}},
        {.onHead = [&](const HttpResponse& head) { announced = head.contentLength(); },
         .onData = [&](const QByteArray& bytes) { body += announced ? bytes : "too early"; }});
    settle();
    EXPECT_EQ(announced, 4999000);
    EXPECT_TRUE(body == standin::Server::syntheticBytes(1000, 4999000));
}

TEST_F(HttpTest, EveryFailureIsOneOutcomeThatHidesTheAddress) {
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
    server.fail("/file.mp3", {Fault::Held});
    start({.url = url, .stallTimeout = 1000});
    advance(1100);
    expectOneFailure();

    server.stop();
    for (const QString& dead : {url, QString("file:///etc/hostname"), QString()}) {
        start({.url = dead});
        expectOneFailure();
    }
}

TEST_F(HttpTest, AnAbandonedExchangeReportsNothing) {
    const QString url = server.serveSynthetic("/file.mp3", 9000000);
    int reports = 0;
    auto doomed = std::make_unique<HttpTransfer>();
    doomed->start({.url = url}, {.onFinished = [&](auto&) { reports += 100; },
                                 .onData =
                                     [&](auto&) {
                                         ++reports;
                                         doomed = nullptr;
                                     }});
    auto owner = std::make_unique<Object>();
    HttpTransfer::fetch({.url = url}, guard(owner.get(), [&](auto&) { reports += 100; }));
    owner = nullptr;
    start({.url = url});
    transfer.abandon();

    settle();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
} // namespace platform
