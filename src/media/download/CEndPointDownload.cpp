/*
 * Fetches one file into private storage and continues a partial one. start() probes the address
 * for the length alone; requestRest() then asks for the bytes that the disk lacks, and onData()
 * appends them. finish() announces the file only if the count, the announced length and the size
 * on the disk agree. While stopped, a finished probe or file is held until resume() takes it up.
 * Both endings free the endpoint before they send their event, so that a listener may start the
 * next download at once.
 */
#include "media/download/CEndPointDownload.h"

#include "baselib/values/Numbers.h"
#include "baselib/values/StoragePath.h"
#include "baselib/values/WebAddress.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Files.h"

#include <QUrl>

namespace media {
namespace {

using platform::HttpResponse;
namespace files = platform::files;

constexpr int StatusOk = 200;
constexpr int StatusPartialContent = 206;

// The first offset of "bytes 1000-4999/5000"; -1 for anything else.
qint64 rangeStart(const HttpResponse& response) {
    const QString range = QString::fromLatin1(response.header("Content-Range"));
    const QString unit = "bytes ";
    return range.startsWith(unit, Qt::CaseInsensitive) ? baselib::parseInteger(range.mid(unit.size()), -1)
                                                       : -1;
}

QString statusText(const HttpResponse& response) {
    return "unexpected reply with status " + QString::number(response.status);
}

} // namespace

// An empty argument changes nothing and brings no event. A stop stays in force: the probe still
// runs, but the rest waits for resume().
void CEndPointDownload::start(const QString& url, const QString& file, std::function<void()> func) {
    if (url.isEmpty() || file.isEmpty())
        return;
    m_transfer.abandon();
    m_phase = Phase::Probing;
    m_url = url;
    m_file = file;
    m_path = baselib::storagePath(file).value_or(QString());
    m_length.reset();
    m_written = 0;
    m_completionHeld = false;
    m_completion = std::move(func);
    bcancel = false;

    if (m_path.isEmpty() || !baselib::isWebAddress(url)) {
        // Reported through the timer, so that start() has returned before the listeners hear of
        // the failure.
        m_refusal.start(0, [this] { fail("the address or the path is not allowed"); });
        return;
    }
    // A refusal still pending from an earlier start() would fail this download.
    m_refusal.stop();
    // Uncompressed, because lengths and ranges must count the very bytes that are stored.
    // onProbeHead() abandons the probe on every path, so onFinished means that no head came.
    m_transfer.start({.url = url, .allowCompression = false},
                     {.onFinished = [this](const HttpResponse& response) { fail(response.error); },
                      .onHead = [this](const HttpResponse& response) { onProbeHead(response); }});
}

// A running transfer was never halted and needs nothing here. A held file goes through finish()
// again, which checks it anew.
void CEndPointDownload::resume() {
    m_stopped = false;
    if (m_phase == Phase::Probed)
        requestRest();
    else if (std::exchange(m_completionHeld, false))
        finish();
}

void CEndPointDownload::close() {
    m_transfer.abandon();
    m_refusal.stop();
    // Only a cancelled download loses its file; otherwise the next start() can continue it.
    if (std::exchange(bcancel, false))
        cleanstream();
    m_phase = Phase::Free;
    m_stopped = false;
    m_completionHeld = false;
    m_completion = nullptr;
}

void CEndPointDownload::cleanstream() {
    if (!m_path.isEmpty())
        files::remove(m_path);
}

// A fraction, not a percentage: 250 of 1000 bytes give 0.25. It is 0 while the length is unknown
// and 1 when the endpoint is free.
double CEndPointDownload::currentpercent() const {
    if (isFree())
        return 1;
    return bloading() && m_length ? static_cast<double>(m_written) / static_cast<double>(*m_length) : 0;
}

qint64 CEndPointDownload::fileSize() const {
    return files::size(m_path);
}

void CEndPointDownload::onProbeHead(const HttpResponse& response) {
    if (response.status != StatusOk)
        return fail(statusText(response));
    m_length = response.contentLength();
    // A missing length is let through; the file is then fetched whole, without a range.
    if (m_length && *m_length <= 0)
        return fail("the file is empty");
    m_transfer.abandon();
    m_phase = Phase::Probed;
    if (!m_stopped)
        requestRest();
}

void CEndPointDownload::requestRest() {
    // Without a length, or beyond it, what is on the disk cannot be trusted to be the start of this file.
    const qint64 stored = fileSize();
    // With 1000 of 5000 bytes stored, the range is "bytes=1000-5000"; with 6000 stored, the count
    // starts again at 0.
    m_written = m_length && stored <= *m_length ? stored : 0;
    // An empty length equals no number, so this holds only when a file of known length is already
    // complete.
    if (m_written == m_length)
        return finish();

    platform::HttpRequest request{.url = m_url, .allowCompression = false};
    if (m_length) {
        // The end is the length, one past the last byte; servers clamp it.
        request.headers.append(
            {"Range", "bytes=" + QByteArray::number(m_written) + '-' + QByteArray::number(*m_length)});
    }
    m_phase = Phase::Transferring;
    m_transfer.start(request, {.onFinished = [this](const HttpResponse& response) { onFinished(response); },
                               .onHead = [this](const HttpResponse& response) { onHead(response); },
                               .onData = [this](const QByteArray& bytes) { onData(bytes); }});
}

void CEndPointDownload::onHead(const HttpResponse& response) {
    // Status 200 means that the reply starts at the first byte, whatever was asked for. A partial
    // reply must start exactly where the disk ends, or appending it would leave a gap or an
    // overlap.
    if (response.status == StatusOk)
        m_written = 0;
    else if (response.status != StatusPartialContent || !m_length || rangeStart(response) != m_written)
        return discardAndFail(statusText(response));
    // onData() appends to whatever is there, so older bytes have to go first.
    if (m_written == 0 && !files::remove(m_path))
        fail("the earlier file cannot be replaced");
}

void CEndPointDownload::onData(const QByteArray& bytes) {
    // Counted before the write, so that the surplus of an overlong reply never reaches the disk.
    m_written += bytes.size();
    if (m_length && m_written > *m_length)
        discardAndFail("the reply is longer than announced");
    else if (!files::append(m_path, bytes))
        discardAndFail("the file cannot be written");
}

void CEndPointDownload::onFinished(const HttpResponse& response) {
    if (response.ok())
        finish();
    else
        discardAndFail(response.error);
}

bool CEndPointDownload::isWhole() const {
    // Without an announced length the count stands in for it, and the size on the disk decides. An
    // empty file is never whole.
    return m_written > 0 && m_written == m_length.value_or(m_written) && m_written == fileSize();
}

void CEndPointDownload::finish() {
    // Cancelled while it ran: close() deletes the file, and no event follows.
    if (bcancel)
        return close();
    if (!isWhole())
        return discardAndFail("the file is not whole");
    m_phase = Phase::Free;
    // m_completion is kept for the second run, which resume() starts.
    m_completionHeld = m_stopped;
    if (m_completionHeld)
        return;
    // Taken out before the event, because a listener that calls start() replaces m_completion.
    const auto completion = std::exchange(m_completion, nullptr);
    dispatchEventWith(platform::Event::Complete);
    platform::runHandler(completion);
}

void CEndPointDownload::fail(const QString& reason) {
    platform::trace("The download of " + m_file + " failed: " + reason);
    close();
    dispatchEventWith(platform::Event::Failed);
}

// For content that must not be continued: without the file, the next start() begins at 0.
void CEndPointDownload::discardAndFail(const QString& reason) {
    cleanstream();
    fail(reason);
}

} // namespace media
