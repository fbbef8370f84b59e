#pragma once

// The stand-in for the production server: the JSON API, pages, pictures and media on a loopback port, served
// by threads of its own from construction to destruction. Every member may be called from any thread.
//
// A `target` names what a call applies to:
//   "initialize"          an action on any script
//   "home.php/fav_log"    an action on one script
//   "/media/40101.mp3"    a path, or a whole address of this server
//   "/pictures/"          every path below a folder; "/api/" is every action and "/" is everything

#include "standin/Demo.h"
#include "standin/Fault.h"
#include "standin/Options.h"
#include "standin/Request.h"
#include "standin/State.h"

#include <QJsonObject>
#include <QList>

#include <functional>
#include <memory>

namespace standin {

class Server {
public:
    // Throws std::runtime_error when the port is taken or the demo content is missing.
    explicit Server(Options options = {});
    ~Server();

    // Stopping breaks the open connections and keeps the state; starting again uses the same port.
    void stop();
    void start();

    int port() const;
    // Both end in "/".
    QString apiBase() const;
    QString webRoot() const;
    // The address of a path that begins with "/".
    QString url(const QString& path) const;

    // What was received, oldest first. A request is listed once it has had its effect on the state.
    QList<Request> requests(const QString& target = "/") const;
    int count(const QString& target) const;
    // An empty request when there is none.
    Request lastRequest(const QString& target) const;
    // The action names of the API requests.
    QStringList actions() const;
    void clearRequests();

    QList<Sms> outbox() const;
    // The code last sent to a phone, or an empty text.
    QString smsCode(const QString& mobile) const;

    // Both return the device's user id and count today's daily box as seen, so that no dialog interrupts.
    QString makeKnown(const QString& deviceId);
    QString signInAsDemo(const QString& deviceId);
    void offerDailyBox(const QString& deviceId);

    // A copy of the account that a device uses.
    Account account(const QString& deviceId) const;
    State state() const;
    // `change` runs under the server's lock and must not call the server.
    void editState(const std::function<void(State&)>& change);

    // Of several faults that match a request, the newest applies.
    void fail(const QString& target, Fault fault = {});
    // Spoils about `share` (0 to 1) of the requests, in ways that need no release().
    void failAtRandom(unsigned seed, double share, const QString& target = "/");
    // Lets the replies go on that are held or stalled now, and removes the faults of those two kinds.
    void release();
    // Removes every fault and releases.
    void clearFaults();

    // Answers an action with this body, or with a success around this content, without running it.
    void replaceReply(const QString& target, const QByteArray& body);
    void replaceContent(const QString& target, const QJsonValue& content);
    // Runs the action and lets `patch` change the envelope, under the server's lock.
    void patchReply(const QString& target, std::function<void(QJsonObject& envelope)> patch);
    // Runs the action and overwrites these fields of its content; a null removes the field.
    void patchContent(const QString& target, const QJsonObject& fields);
    void restoreReplies();

    // Serve a test's own bytes, in place of whatever is at that path, and return the address. The content
    // type follows the path's suffix unless it is given.
    QString serve(const QString& path, const QByteArray& bytes, const QString& contentType = {});
    // A file of any size that takes no memory; its bytes are those of syntheticBytes().
    QString serveSynthetic(const QString& path, qint64 size);
    static QByteArray syntheticBytes(qint64 offset, qint64 length);
    // The bytes that a path or an address serves, for comparing with a download.
    QByteArray fileBytes(const QString& pathOrAddress) const;

private:
    class Core;
    std::unique_ptr<Core> m_core;
};

} // namespace standin
