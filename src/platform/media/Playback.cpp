#include "platform/media/Playback.h"

#include "platform/clock/Clock.h"
#include "platform/media/MediaSource.h"
#include "platform/runtime/Window.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// Qt's GStreamer player can lock itself up inside setSource: it seeks there while its decoder thread links
// the audio sink, and each waits for a lock that the other holds. So setSource runs on a thread of its own. A
// player that does not come back from it in time counts as a failed source, and goes if it ever comes back.
constexpr int SourceTimeoutMilliseconds = 5000;

bool setSourceAside(QMediaPlayer* player, const QUrl& url) {
    struct Handover {
        std::mutex mutex;
        std::condition_variable changed;
        bool returned = false;
        bool abandoned = false;
    };
    const auto handover = std::make_shared<Handover>();
    QThread* const home = QThread::currentThread();
    QThread* const aside = QThread::create([player, url, home, handover] {
        player->setSource(url);
        player->moveToThread(home);
        const std::lock_guard lock(handover->mutex);
        if (handover->abandoned)
            player->deleteLater();
        handover->returned = true;
        handover->changed.notify_one();
    });
    QObject::connect(aside, &QThread::finished, aside, &QObject::deleteLater);
    player->setParent(nullptr);
    player->moveToThread(aside);
    aside->start();

    std::unique_lock lock(handover->mutex);
    handover->changed.wait_for(lock, std::chrono::milliseconds(SourceTimeoutMilliseconds),
                               [&] { return handover->returned; });
    handover->abandoned = !handover->returned;
    return handover->returned;
}

} // namespace

// The window owns the player, so that none outlives the run inside a static object.
Playback::Playback(const QString& source, QVideoSink* picture)
    : m_player(new QMediaPlayer(&Window::current())) {
    m_player->setAudioOutput(new QAudioOutput(m_player));
    if (picture)
        m_player->setVideoSink(picture);

    const QUrl url = mediaUrl(source);
    if (!url.isValid()) {
        fail();
        return;
    }
    if (!setSourceAside(m_player, url)) {
        m_player = nullptr;
        fail();
        return;
    }
    m_player->setParent(&Window::current());

    const auto progressed = [this] {
        Clock::later(this, [this] { apply(); });
        notify(&Playback::onProgress);
    };
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player, progressed);
    QObject::connect(m_player, &QMediaPlayer::seekableChanged, m_player, progressed);
    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player, [this] { onStatus(); });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player, [this] { fail(); });
    if (m_player->error() != QMediaPlayer::NoError)
        fail();
    else
        onStatus();
}

Playback::~Playback() {
    if (!m_player)
        return;
    m_player->disconnect(m_player);
    m_player->stop();
    delete m_player;
}

void Playback::notify(std::function<void()> Playback::*callback) {
    Clock::later(this, [this, callback] {
        if (const auto function = this->*callback)
            function();
    });
}

void Playback::onStatus() {
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!std::exchange(m_loaded, true)) {
            Clock::later(this, [this] { apply(); });
            notify(&Playback::onProgress);
        }
        break;
    case QMediaPlayer::EndOfMedia:
        if (std::exchange(m_playing, false))
            notify(&Playback::onEnded);
        break;
    case QMediaPlayer::InvalidMedia: fail(); break;
    default: break;
    }
}

void Playback::fail() {
    m_playing = false;
    if (!std::exchange(m_failed, true))
        notify(&Playback::onFailed);
}

void Playback::play() {
    m_playing = !m_failed;
    apply();
}

void Playback::pause() {
    m_playing = false;
    apply();
}

void Playback::seek(qint64 position) {
    m_pendingSeek = std::max<qint64>(position, 0);
    apply();
}

void Playback::apply() {
    if (!m_player || m_failed || !m_loaded)
        return;
    const auto state = m_player->playbackState();
    if (m_playing && state != QMediaPlayer::PlayingState)
        m_player->play();
    else if (!m_playing && state == QMediaPlayer::PlayingState)
        m_player->pause();

    // A stopped player forgets its position when it starts, and a stream ignores seeks for its first moments.
    if (m_pendingSeek && m_player->playbackState() != QMediaPlayer::StoppedState &&
        (m_player->isSeekable() || *m_pendingSeek == 0)) {
        const qint64 target = *std::exchange(m_pendingSeek, std::nullopt);
        if (target != m_player->position())
            m_player->setPosition(target);
    }
}

qint64 Playback::position() const {
    const qint64 reached = m_player ? m_player->position() : 0;

    // Some streams never take the seek that waits for them.
    return reached > 0 && !isSeekable() ? reached : m_pendingSeek.value_or(reached);
}

qint64 Playback::duration() const {
    return m_player ? std::max<qint64>(m_player->duration(), 0) : 0;
}

bool Playback::isSeekable() const {
    return m_player && m_loaded && m_player->isSeekable();
}

void Playback::setVolume(double volume) {
    if (m_player)
        m_player->audioOutput()->setVolume(static_cast<float>(volume));
}

} // namespace platform
