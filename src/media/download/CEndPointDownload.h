#pragma once

// Fetches one media file into private storage, continuing from whatever is there already. It asks the server
// for the length, requests the rest by range and writes each piece as it arrives. It raises Event::Complete
// only for a whole file, and Event::Failed when it has given up and is free again.

#include "platform/clock/Timer.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpTransfer.h"

namespace media {

class CEndPointDownload : public platform::EventDispatcher {
public:
    // `file` is relative to private storage, and `func` runs after the listeners of Event::Complete. An empty
    // address or file does nothing.
    void start(const QString& url, const QString& file, std::function<void()> func);

    // Holds back the completion, and a range request not yet made. A running transfer goes on.
    void stop() { m_stopped = true; }
    void resume();

    // Ends whatever is under way without an event. With bcancel, the file goes too.
    void close();

    // Deletes the file.
    void cleanstream();

    bool isFree() const { return m_phase == Phase::Free; }
    bool bloading() const { return m_phase == Phase::Transferring; }

    // From 0 to 1; 1 while free, and 0 throughout when the server announces no length.
    double currentpercent() const;

    const QString& strUrl() const { return m_url; }
    const QString& strFile() const { return m_file; }

    // The bytes in the file.
    qint64 fileSize() const;

    // The download is to be thrown away.
    bool bcancel = false;

private:
    enum class Phase { Free, Probing, Probed, Transferring };

    void onProbeHead(const platform::HttpResponse& response);
    void requestRest();
    void onHead(const platform::HttpResponse& response);
    void onData(const QByteArray& bytes);
    void onFinished(const platform::HttpResponse& response);
    bool isWhole() const;
    void finish();
    void fail(const QString& reason);
    void discardAndFail(const QString& reason);

    platform::HttpTransfer m_transfer;

    // Reports a download that cannot even begin on a later turn, like any other failure.
    platform::Timer m_refusal{this};
    Phase m_phase = Phase::Free;
    QString m_url;
    QString m_file;

    // Absolute; empty when the file would lie outside private storage.
    QString m_path;
    std::optional<qint64> m_length;
    qint64 m_written = 0;
    bool m_stopped = false;
    bool m_completionHeld = false;
    std::function<void()> m_completion;
};

} // namespace media
