#pragma once

// The small logs behind CSKStatistics, one for each thing that it reports.

#include "platform/clock/Timer.h"
#include "socket/frame/QueuedRequest.h"

namespace sockets {

// The code is one of CCBaseData's update codes, and the count is the item's new counter.
using PlayCallback = std::function<void(int code, const QString& count, const QString& itemId)>;
using ItemCallback = std::function<void(int code, const QString& count, const QString& itemId, bool state)>;

struct PlayCount {
    QString id;
    QString play_amount;
};
using PlayCountsCallback = std::function<void(const std::vector<PlayCount>&)>;

class CAdvLog : public Request {
public:
    void send();
};

class CPlayLogbyTypeid : public Request {
public:
    void send(const QString& typeId, PlayCountsCallback callback);
};

class CPlaylog : public Request {
public:
    void send(const QString& kind, const QString& itemId, PlayCallback callback);
};

// The play that earns points. It goes out after the server's wait, unless another item is played first.
class CPlaylog_addscroe : public Request {
public:
    void send(const QString& kind, const QString& itemId, PlayCallback callback);

private:
    platform::Timer m_timer{this};
};

class CLikelog : public Request {
public:
    void send(const QString& kind, const QString& itemId, ItemCallback callback);
};

class CDownloadlog : public QueuedRequest {
public:
    void send(const QString& kind, const QString& itemId, ItemCallback callback);
};

class CRMDownloadlog : public QueuedRequest {
public:
    void send(const QString& kind, const QString& itemId, ItemCallback callback);
};

class CFavLog : public QueuedRequest {
public:
    void send(const QString& typeId, const QString& kind, const QString& itemId, ItemCallback callback);
};

} // namespace sockets
