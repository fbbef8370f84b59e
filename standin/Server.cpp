/*
 * Answers HTTP requests with actions, pages and files, and lets tests inspect and steer those
 * answers. Each request goes through Core::handle(), which records it, asks the fault plan whether
 * to spoil it, and builds the reply from an override, an action, a page or a file. Calls that read
 * or change this data take the same mutex as handle(), so they fall between requests or into the
 * wait of a spoiled reply.
 */
#include "standin/Server.h"

#include "standin/api/Actions.h"
#include "standin/core/FaultPlan.h"
#include "standin/core/Site.h"
#include "standin/http/Listener.h"
#include "standin/http/Wire.h"

#include <QJsonDocument>

#include <condition_variable>
#include <mutex>

namespace standin {

namespace {

QByteArray compact(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

Reply jsonReply(const QByteArray& body) {
    return Reply::of(body, contentTypeOf(".json"));
}

Reply droppedReply() {
    // The head is sent, since HTTP clients silently repeat a request that got no answer at all.
    Reply reply = jsonReply(compact(success({})));
    reply.interruptAt = 0;
    return reply;
}

// The reply of a fault that keeps the request from being served.
std::optional<Reply> substituteFor(const Fault& fault) {
    const QByteArray page = "<html><body><h1>系统维护中</h1></body></html>";
    switch (fault.kind) {
    case Fault::ErrorReply: return jsonReply(compact(failure(fault.message)));
    case Fault::HttpError: return Reply::of(page, contentTypeOf(".html"), fault.status);
    case Fault::NotJson: return Reply::of(page, contentTypeOf(".html"));
    case Fault::EmptyBody: return jsonReply({});
    case Fault::Dropped: return droppedReply();
    default: return {};
    }
}

} // namespace

// Server uses the public members with lock() held, because the listener's threads use them too;
// start() and stop() take their locks themselves.
class Server::Core {
public:
    using Lock = std::unique_lock<std::mutex>;

    // Either a whole body or a change to the real envelope.
    struct Override {
        Target target;
        QByteArray body;
        // Empty for a whole body, which is how actionBody() tells the two forms apart.
        std::function<void(QJsonObject&)> patch;
    };

    explicit Core(const Options& options) : site(options), port(options.port) {}

    Lock lock() { return Lock(m_mutex); }

    void start() {
        const std::lock_guard switching(m_switching);
        if (m_listener)
            return;
        // A request can arrive as soon as the listener exists. It waits in handle() for this lock,
        // and so finds the origin and `m_running` set.
        const Lock held = lock();
        m_listener = std::make_unique<Listener>(
            port, [this](const Request& request, quint64 arrival) { return handle(request, arrival); });
        // Replaces a port of 0 by the real one, so that a later start() comes back at the same
        // address.
        port = m_listener->port();
        site.setOrigin("http://127.0.0.1:" + QString::number(port));
        m_running = true;
    }

    void stop() {
        const std::lock_guard switching(m_switching);
        {
            // Changed under the lock so that a waiting handler cannot miss it between its check
            // and its sleep. The block ends here because the woken handlers need the mutex to
            // finish.
            const Lock held = lock();
            m_running = false;
        }
        m_wake.notify_all();
        m_listener.reset();
    }

    void release() {
        faults.removeWaiting();
        // Waiting replies compare this count with the one they began with, so a release frees
        // those that wait now and none that start later. The caller holds the lock.
        ++m_releases;
        m_wake.notify_all();
    }

    Reply file(const QString& path) const {
        const auto own = files.find(path);
        return own == files.end() ? site.file(path) : own->second;
    }

    Site site;
    int port;
    FaultPlan faults;
    std::vector<Override> overrides;
    std::map<QString, Reply> files;
    // By arrival.
    std::map<quint64, Request> received;

private:
    // Recording comes before the fault, so a request that is never run is listed as well. The
    // arrival number as key keeps the list in order even when threads get the lock in another
    // order.
    Reply handle(const Request& request, quint64 arrival) {
        Lock held = lock();
        received[arrival] = request;
        const std::optional<Fault> fault = faults.take(request);
        if (!fault)
            return serve(request, request.range);
        if (const std::optional<Reply> substitute = substituteFor(*fault))
            return *substitute;
        return spoil(serve(request, spoiledRange(request.range, *fault)), *fault, held);
    }

    static QString spoiledRange(const QString& range, const Fault& fault) {
        if (fault.kind == Fault::RangeIgnored || range.isEmpty())
            return {};
        if (fault.kind != Fault::WrongOffset)
            return range;
        const QString bounds = range.section('=', 1);
        const qint64 length = bounds.section('-', 1).toLongLong() - bounds.section('-', 0, 0).toLongLong();
        return "bytes=0-" + QString::number(length - 1);
    }

    // A path in `files` wins over an action or a page at the same path, so a test can take over
    // either. The range matters only to files.
    Reply serve(const Request& request, const QString& range) {
        if (!request.script.isEmpty() && !files.contains(request.path))
            return jsonReply(actionBody(request));
        if (request.path.startsWith(webFolder) && !files.contains(request.path))
            return site.page(request);
        Reply reply = file(request.path);
        reply.applyRange(range);
        return reply;
    }

    // The newest matching whole body wins, even over a patch added after it, and the action does
    // not run. Otherwise the action runs once and the matching patches change its envelope from
    // oldest to newest.
    QByteArray actionBody(const Request& request) {
        for (auto newest = overrides.rbegin(); newest != overrides.rend(); ++newest) {
            if (!newest->patch && newest->target.matches(request))
                return newest->body;
        }
        QJsonObject envelope = site.runAction(request);
        for (const Override& change : overrides) {
            // A match here has a patch, since a matching whole body has already returned above.
            if (change.target.matches(request))
                change.patch(envelope);
        }
        return compact(envelope);
    }

    Reply spoil(Reply reply, const Fault& fault, Lock& held) {
        // The count is copied now, so a release that comes before the wait begins still counts. A
        // stalled reply has such a gap: handle() returns and unlocks before `resume` waits.
        const auto released = [this, releases = m_releases] { return !m_running || m_releases != releases; };
        // The wait gives up the mutex, so other requests are served meanwhile; stopping the server
        // ends it early.
        if (fault.kind == Fault::Slow)
            m_wake.wait_for(held, std::chrono::milliseconds(fault.delayMs), [this] { return !m_running; });
        if (fault.kind == Fault::Held)
            m_wake.wait(held, released);
        // With `bytes` left at `half`, a body of 1001 bytes is interrupted at 500.
        if (fault.kind == Fault::CutShort || fault.kind == Fault::Stalled)
            reply.interruptAt = fault.bytes == Fault::half ? reply.size / 2 : fault.bytes;
        if (fault.kind == Fault::Stalled) {
            // Runs after handle() has let go of the lock, so it takes its own. It gives false if
            // the server has been stopped by then.
            reply.resume = [this, released] {
                Lock waiting = lock();
                m_wake.wait(waiting, released);
                return m_running;
            };
        }
        reply.announcesLength = fault.kind != Fault::NoLength;
        // After a stop during the wait the real reply is given up, though an action has already
        // changed the state.
        return m_running ? reply : droppedReply();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    int m_releases = 0;

    // Stopping waits for handlers that need `m_mutex`, so it has a lock of its own.
    std::mutex m_switching;
    std::unique_ptr<Listener> m_listener;
};

Server::Server(Options options) : m_core(std::make_unique<Core>(options)) {
    start();
}

Server::~Server() {
    stop();
}

void Server::stop() {
    m_core->stop();
}

void Server::start() {
    m_core->start();
}

int Server::port() const {
    const auto lock = m_core->lock();
    return m_core->port;
}

QString Server::apiBase() const {
    return url(wire::apiFolder);
}

QString Server::webRoot() const {
    return url(webFolder);
}

QString Server::url(const QString& path) const {
    const auto lock = m_core->lock();
    return m_core->site.origin() + path;
}

QList<Request> Server::requests(const QString& target) const {
    const Target wanted(target);
    const auto lock = m_core->lock();
    QList<Request> matching;
    for (const auto& [arrival, request] : m_core->received) {
        if (wanted.matches(request))
            matching << request;
    }
    return matching;
}

int Server::count(const QString& target) const {
    return int(requests(target).size());
}

Request Server::lastRequest(const QString& target) const {
    const QList<Request> matching = requests(target);
    // With no match the index is -1, for which QList::value() returns a default Request.
    return matching.value(matching.size() - 1);
}

QStringList Server::actions() const {
    QStringList names;
    for (const Request& request : requests(wire::apiFolder))
        names << request.action;
    return names;
}

void Server::clearRequests() {
    const auto lock = m_core->lock();
    m_core->received.clear();
}

QList<Sms> Server::outbox() const {
    const auto lock = m_core->lock();
    return m_core->site.sms().outbox();
}

QString Server::smsCode(const QString& mobile) const {
    QString code;
    for (const Sms& sms : outbox()) {
        if (sms.mobile == mobile)
            code = sms.code;
    }
    return code;
}

// A device not seen before gets a visitor's account here. account() has to come after editState(),
// since both lock the same non-recursive mutex.
QString Server::makeKnown(const QString& deviceId) {
    editState([&](State& state) {
        state.device(deviceId).known = true;
        state.accountOfDevice(deviceId).boxSeenOn = today();
    });
    return account(deviceId).uid;
}

// The uid is switched first, so that makeKnown() marks the box as seen on the demo account and not
// on the visitor's.
QString Server::signInAsDemo(const QString& deviceId) {
    editState([&](State& state) { state.device(deviceId).uid = demo::uid; });
    return makeKnown(deviceId);
}

void Server::offerDailyBox(const QString& deviceId) {
    editState([&](State& state) {
        Account& account = state.accountOfDevice(deviceId);
        account.boxSeenOn.clear();
        account.boxClaimedOn.clear();
    });
}

// accountOfDevice() would add an unknown device, so it is called on a copy and only for a device
// that exists; others give an empty account.
Account Server::account(const QString& deviceId) const {
    State copy = state();
    return copy.devices.contains(deviceId) ? copy.accountOfDevice(deviceId) : Account();
}

State Server::state() const {
    const auto lock = m_core->lock();
    return m_core->site.state();
}

// The change and its saving share one hold of the lock, so no request sees the state between them.
void Server::editState(const std::function<void(State&)>& change) {
    const auto lock = m_core->lock();
    change(m_core->site.state());
    m_core->site.saveState();
}

void Server::fail(const QString& target, Fault fault) {
    const auto lock = m_core->lock();
    m_core->faults.add(Target(target), fault);
}

void Server::failAtRandom(unsigned seed, double share, const QString& target) {
    const auto lock = m_core->lock();
    m_core->faults.addRandom(Target(target), seed, share);
}

void Server::release() {
    const auto lock = m_core->lock();
    m_core->release();
}

void Server::clearFaults() {
    const auto lock = m_core->lock();
    m_core->faults.clear();
    // Clearing the plan does not wake replies that already wait, so they are released too.
    m_core->release();
}

void Server::replaceReply(const QString& target, const QByteArray& body) {
    const auto lock = m_core->lock();
    m_core->overrides.push_back({Target(target), body, {}});
}

void Server::replaceContent(const QString& target, const QJsonValue& content) {
    replaceReply(target, compact(success(content)));
}

void Server::patchReply(const QString& target, std::function<void(QJsonObject&)> patch) {
    const auto lock = m_core->lock();
    m_core->overrides.push_back({Target(target), {}, std::move(patch)});
}

void Server::patchContent(const QString& target, const QJsonObject& fields) {
    patchReply(target, [fields](QJsonObject& envelope) {
        QJsonObject content = envelope["content"].toObject();
        // Inserting an undefined value makes QJsonObject drop the key: {"icon": null} removes
        // "icon", while {"icon": ""} keeps it with an empty text.
        for (const QString& name : fields.keys())
            content.insert(name, fields[name].isNull() ? QJsonValue(QJsonValue::Undefined) : fields[name]);
        envelope["content"] = content;
    });
}

void Server::restoreReplies() {
    const auto lock = m_core->lock();
    m_core->overrides.clear();
}

QString Server::serve(const QString& path, const QByteArray& bytes, const QString& contentType) {
    const QString own = withoutOrigin(path);
    const auto lock = m_core->lock();
    m_core->files[own] = Reply::of(bytes, contentType.isEmpty() ? contentTypeOf(own) : contentType);
    return m_core->site.origin() + own;
}

QString Server::serveSynthetic(const QString& path, qint64 size) {
    const QString own = withoutOrigin(path);
    const auto lock = m_core->lock();
    m_core->files[own] = Reply{.contentType = contentTypeOf(own), .size = size, .read = syntheticBytes};
    return m_core->site.origin() + own;
}

// Each byte depends on its offset alone, so separately read pieces join up into the same file. The
// generator keeps its default seed, which gives the same pattern in each run.
QByteArray Server::syntheticBytes(qint64 offset, qint64 length) {
    // The period is a prime, so a piece that lands in the wrong place of a file does not match by accident.
    constexpr qint64 period = 65521;
    static const QByteArray pattern = [] {
        QByteArray bytes(period, '\0');
        std::generate(bytes.begin(), bytes.end(), std::minstd_rand());
        return bytes;
    }();

    QByteArray bytes;
    bytes.reserve(length);
    // Offset 65520 with length 3 takes the last byte of the pattern, then wraps to index 0 for the
    // other two.
    while (bytes.size() < length)
        bytes += pattern.mid((offset + bytes.size()) % period, length - bytes.size());
    return bytes;
}

QByteArray Server::fileBytes(const QString& pathOrAddress) const {
    const auto lock = m_core->lock();
    const Reply reply = m_core->file(withoutOrigin(pathOrAddress));
    return reply.status == 200 ? reply.read(0, reply.size) : QByteArray();
}

} // namespace standin
