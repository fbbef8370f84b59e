// What the application's own tests take on trust: that the stand-in really checks, really fails when told
// to, and serves every address that it hands out.

#include "standin/Server.h"
#include "baselib/settings/Settings.h"
#include "platform/net/HttpTransfer.h"
#include "support/StageTest.h"

#include <QRegularExpression>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using platform::HttpResponse;
using standin::Fault;
namespace demo = standin::demo;

// Sent with each address() call, so the server sees one device throughout a test, including after
// a restart.
const QString device = "device-1";
const QString newPhone = "13912345678";

// One GET on a connection of its own, which is never sent again. The application's network layer repeats a
// request whose connection closes before the reply begins, which would hide how many requests a fault spoils.
HttpResponse fetchOnce(const QString& address, const QByteArray& range) {
    const QUrl url(address);
    HttpResponse response;
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // The port comes from the address, but the connection always goes to loopback, whatever host
    // the address names.
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(quint16(url.port()))};
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray received;
    if (connect(connection, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
        // Connection: close matters: the loop below reads until the server closes the connection,
        // and would otherwise wait for more.
        const QByteArray request = "GET " + url.path(QUrl::FullyEncoded).toUtf8() +
                                   " HTTP/1.1\r\nHost: " + url.host().toUtf8() + "\r\nRange: " + range +
                                   "\r\nConnection: close\r\n\r\n";
        send(connection, request.constData(), size_t(request.size()), 0);
        char buffer[4096];
        for (ssize_t got; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, got);
    }
    close(connection);

    // A failed connection, an empty reply and a reply that breaks off inside its head all end
    // here.
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (!received.startsWith("HTTP/1.1 ") || headEnd < 0) {
        response.error = "no reply";
        return response;
    }
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes
    // below.
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    // "HTTP/1.1 " has nine characters, so "HTTP/1.1 206 Partial Content" gives 206.
    response.status = lines.front().mid(9, 3).toInt();
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    QByteArray body = received.mid(headEnd + 4);
    // A body is checked against its chunks or its Content-Length. With neither, the closed
    // connection is its only end, so nothing can mark it as cut short.
    if (response.header("Transfer-Encoding") == "chunked") {
        QByteArray joined;
        bool ended = false;
        // Each pass takes a size in hexadecimal, a line break, the data and another line break.
        // For "6\r\n456789\r\n0\r\n\r\n" the first pass finds the line end at 1, takes 6 bytes
        // from position 3 and removes 1 + 4 + 6 = 11; the second reads size 0 and ends.
        while (!ended) {
            const qsizetype lineEnd = body.indexOf("\r\n");
            bool valid = false;
            const qsizetype length = body.left(lineEnd).toLongLong(&valid, 16);
            // Stops at a missing size line, a size that is no hexadecimal number, or less data
            // than announced. The chunks joined so far are kept.
            if (lineEnd < 0 || !valid || body.size() < lineEnd + 2 + length)
                break;
            joined += body.mid(lineEnd + 2, length);
            body.remove(0, lineEnd + 4 + length);
            // Only the chunk of size 0 proves that the body is whole.
            ended = length == 0;
        }
        body = joined;
        if (!ended)
            response.error = "cut short";
    } else if (const auto length = response.contentLength(); length && body.size() < *length) {
        response.error = "cut short";
    }
    // Set for a reply that was cut short too, so a caller has to look at the error as well.
    response.body = body;
    return response;
}

class ServerTest : public support::StageTest {
protected:
    // Waits until the transfer reports its end, because the callback writes to a local variable.
    // If the wait fails, the test fails and the caller gets an empty response.
    HttpResponse fetch(const platform::HttpRequest& request) {
        std::optional<HttpResponse> response;
        platform::HttpTransfer transfer;
        transfer.start(request, {.onFinished = [&](const HttpResponse& reply) { response = reply; }});
        EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    // The query is inserted as it stands. It may carry further parameters after the action, but
    // their values must already be percent-encoded.
    QString address(const QString& script, const QString& query) const {
        return server->apiBase() + script + ".php?action=" + query +
               "&token=" + baselib::Settings().apiToken + "&device_id=" + device;
    }

    // A body that is not a JSON object gives an empty object, whose fields read as undefined.
    static QJsonObject envelopeOf(const HttpResponse& response) {
        return QJsonDocument::fromJson(response.body).object();
    }
    QJsonValue call(const QString& script, const QString& query) {
        return envelopeOf(fetch({address(script, query)}));
    }
    QJsonValue content(const QString& script, const QString& query) { return call(script, query)["content"]; }
    // The error must be the number 0. An undefined one, from a reply that is missing or
    // unreadable, does not equal 0 and counts as not accepted.
    bool accepted(const QString& script, const QString& query) { return call(script, query)["error"] == 0; }

    // Takes the code from the server object itself, since no message is really sent.
    QString requestCode(const QString& phone) {
        EXPECT_TRUE(
            accepted("api", "send_sms&type=3&smstoken=" + baselib::Settings().smsToken + "&mobile=" + phone));
        return server->smsCode(phone);
    }

    // A part begins with its quoted name and brings its own blank line and value, so
    // "\"uid\"\r\n\r\n1" becomes a field uid with the value 1. An empty ending leaves out the
    // closing boundary.
    QJsonValue upload(const QString& url, const QList<QByteArray>& parts,
                      const QByteArray& ending = "--B--") {
        QByteArray body;
        for (const QByteArray& part : parts)
            body += "--B\r\nContent-Disposition: form-data; name=" + part + "\r\n";
        return envelopeOf(
            fetch({url, "POST", {{"Content-Type", "multipart/form-data; boundary=B"}}, body + ending}));
    }

    // Optional so that a test can restart it: emplace() destroys the old server before it builds
    // the next.
    std::optional<standin::Server> server{std::in_place};
};

TEST_F(ServerTest, RefusesWrongTokensPasswordsAndCodes) {
    const QString wrongToken = server->apiBase() + "index.php?action=initialize&device_id=d&token=guess";
    EXPECT_EQ(envelopeOf(fetch({wrongToken}))["error"].toInt(), 1);
    EXPECT_FALSE(accepted("api", "send_sms&type=3&smstoken=guess&mobile=" + newPhone));
    EXPECT_FALSE(accepted("usercenter", QString("login_phone&password=guess1&mobile=") + demo::phone));

    const QString login = "login_code_phone&mobile=" + newPhone + "&smscode=";
    // No code has been requested yet, so an empty one must not match the absent one.
    EXPECT_FALSE(accepted("usercenter", login));
    const QString code = requestCode(newPhone);
    // Neither a wrong guess nor an attempt with another phone uses up the code, which still works
    // below.
    EXPECT_FALSE(accepted("usercenter", login + "000000"));
    EXPECT_FALSE(
        accepted("usercenter", QString("login_code_phone&mobile=") + demo::phone + "&smscode=" + code));
    EXPECT_EQ(content("index", "initialize")["initializtion"].toString(), "0");

    EXPECT_TRUE(accepted("usercenter", login + code));
    // The same request again: a code is good for one login.
    EXPECT_FALSE(accepted("usercenter", login + code));
    EXPECT_EQ(content("index", "initialize")["phoneno"].toString(), newPhone);
}

TEST_F(ServerTest, AccountsAndCardsOutlastARestart) {
    const standin::Options options{.stateFolder = storagePath("standin")};
    // The password is a&b+c=1 in encoded form. Each of its three signs would change the query if
    // it were not encoded and decoded properly.
    const QString credentials = "&mobile=" + newPhone + "&password=a%26b%2Bc%3D1";
    // The size is given because the bytes include a zero, which would end the text early. The line
    // break and dashes resemble the start of a boundary, so a parser that looks for less than the
    // full boundary would cut the picture.
    const QByteArray picture("\xff\xd8\r\n--\0\xff", 8);
    server.emplace(options);
    ASSERT_TRUE(
        accepted("usercenter", "register_mobile&type=1&smscode=" + requestCode(newPhone) + credentials));
    ASSERT_TRUE(accepted("course", "fav_log&type_id=2&item_id=40101"));
    const QList<QByteArray> parts{"\"uid\"\r\n\r\n1", "\"tx_x\"\r\n\r\n562.5",
                                  "\"file\"; filename=\"1.jpg\"\r\nContent-Length: 8\r\n\r\n" + picture};
    const QString target = address("heartlan", "uploaded_user_content");
    // Without the closing boundary the upload counts as incomplete and is refused.
    EXPECT_EQ(upload(target, parts, "")["error"].toInt(), 1);
    const QJsonValue card = upload(target, parts)["content"];
    const QString reopen = "heartlan_edit_init&id=" + card["id"].toString();
    // Signing out before the restart shows that the account and its card are stored apart from the
    // session: the card cannot be reopened until the login below.
    ASSERT_TRUE(accepted("usercenter", "logout"));

    // The same state folder, so the new server finds what the old one stored.
    server.emplace(options);
    EXPECT_EQ(content("index", "initialize")["is_status"].toString(), "0");
    EXPECT_FALSE(accepted("heartlan", reopen));
    ASSERT_TRUE(accepted("usercenter", "login_phone" + credentials));
    EXPECT_EQ(content("course", "radio_get_likedownfav_status")["40101"]["user_isfav"].toString(), "1");
    EXPECT_EQ(content("heartlan", reopen)["tx_x"].toString(), "562.5");
    EXPECT_EQ(server->fileBytes(card["url"].toString()), picture);
}

TEST_F(ServerTest, ServesEveryFileThatItsRepliesName) {
    server->signInAsDemo(device);
    const std::pair<QString, QString> listings[] = {
        {"index", "initialize"},
        {"api", "openning_ads"},
        {"api", "get_coupons"},
        {"course", "latest_recommend"},
        {"course", "radio_getall"},
        {"course", "qinzi_fairyland_getall"},
        {"homepage", QString("contentlist&productid=") + demo::lockedVideoCourse},
        {"homepage", QString("contentlist&productid=") + demo::boughtAudioCourse},
        {"parenting", "parenting_index_new"},
        {"heartlan", "heartlan_init"},
        {"heartlan", "choose_background"},
        {"heartlan", "choose_air_bubble"},
    };
    // Stops at a quote or a comma, so addresses joined by commas in one string are found one by
    // one.
    const QRegularExpression file(R"(http://[^",]+\.(jpg|png|mp3|mp4))");
    for (const auto& [script, query] : listings) {
        auto matches = file.globalMatch(QString::fromUtf8(fetch({address(script, query)}).body));
        // Without this check, a reply that names no file would pass, as the loop would have
        // nothing to test.
        EXPECT_TRUE(matches.hasNext()) << qPrintable(query);
        while (matches.hasNext()) {
            const QString url = matches.next().captured();
            EXPECT_FALSE(server->fileBytes(url).isEmpty()) << qPrintable(url);
        }
    }
}

TEST_F(ServerTest, AnswersByteRanges) {
    const QString url = server->serveSynthetic("/big.mp4", 200000);
    // The last byte has the index 199999. An end beyond it is cut back, so 70000-200000 gives
    // 130000 bytes; 10-19 includes both ends and gives 10; -5 means the last five. A start at
    // 200000 lies past the end and gives 416 with no body.
    const struct {
        QByteArray range;
        int status;
        qint64 offset;
        qint64 length;
    } cases[] = {
        {"bytes=70000-200000", 206, 70000, 130000}, {"bytes=10-19", 206, 10, 10},
        {"bytes=199990-", 206, 199990, 10},         {"bytes=-5", 206, 199995, 5},
        {"bytes=200000-200000", 416, 0, 0},
    };
    for (const auto& [range, status, offset, length] : cases) {
        const HttpResponse response = fetch({url, "GET", {{"Range", range}}});
        EXPECT_EQ(response.status, status) << range.constData();
        EXPECT_TRUE(response.body == standin::Server::syntheticBytes(offset, length)) << range.constData();
    }
}

TEST_F(ServerTest, EachFaultSpoilsExactlyOneRequest) {
    const QString url = server->serve("/file.mp3", "0123456789");
    // Sets one fault and sends one request into it. The count proves that it was not repeated, and
    // the normal fetch afterwards proves that the fault is used up. The range 4-10 runs past the
    // ten bytes of the file, so a reply that honours it holds "456789".
    const auto spoilt = [&](Fault::Kind kind) {
        server->clearRequests();
        server->fail(url, {kind, 1});
        const HttpResponse response = fetchOnce(url, "bytes=4-10");
        EXPECT_EQ(server->count(url), 1) << kind;
        EXPECT_EQ(fetch({url}).body, "0123456789") << kind;
        return response;
    };
    EXPECT_FALSE(spoilt(Fault::Dropped).ok());
    EXPECT_FALSE(spoilt(Fault::CutShort).ok());
    EXPECT_EQ(spoilt(Fault::HttpError).status, 500);
    EXPECT_EQ(envelopeOf(spoilt(Fault::ErrorReply))["error"].toInt(), 1);
    EXPECT_TRUE(spoilt(Fault::NotJson).body.startsWith("<html>"));
    // The whole file comes back although a range was asked for.
    EXPECT_EQ(spoilt(Fault::RangeIgnored).body, "0123456789");
    const HttpResponse unmeasured = spoilt(Fault::NoLength);
    EXPECT_EQ(unmeasured.body, "456789");
    EXPECT_FALSE(unmeasured.contentLength());
}

TEST_F(ServerTest, AStalledReplyEndsAtReleaseOrBreaksWhenTheServerStops) {
    const QString url = server->serve("/file.mp3", "0123456789");
    // The false round must come last, because it stops the server.
    for (const bool released : {true, false}) {
        QByteArray received;
        std::optional<bool> succeeded;
        // Declared after the two variables that its callbacks write to, so it is destroyed before
        // them.
        platform::HttpTransfer transfer;
        server->fail(url, {.kind = Fault::Stalled, .bytes = 4});
        transfer.start({url}, {.onFinished = [&](const HttpResponse& response) { succeeded = response.ok(); },
                               .onData = [&](const QByteArray& piece) { received += piece; }});
        ASSERT_TRUE(waitUntil([&] { return received.size() >= 4; }));
        EXPECT_EQ(received, "0123");
        released ? server->release() : server->stop();
        ASSERT_TRUE(waitUntil([&] { return succeeded.has_value(); }));
        EXPECT_EQ(succeeded, released);
    }

    // The same address must work again after the restart, so the server keeps both its files and
    // its port.
    server->clearFaults();
    server->start();
    EXPECT_EQ(fetch({url}).body, "0123456789");
}

} // namespace
