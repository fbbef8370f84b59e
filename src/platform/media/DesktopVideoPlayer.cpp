/*
 * Plays a queue of videos in a full cover window with its own controls. enqueue() parses the
 * items, show() builds the window if there is none and starts the first item, and playNext() runs
 * again whenever a playback ends. A repeating timer copies the playback's state into the widgets.
 * An empty queue, the close button, Escape and a failure all lead to complete(), which raises
 * Event::Complete; the window itself stays until hide().
 */
#include "platform/media/DesktopVideoPlayer.h"

#include "platform/media/Playback.h"
#include "platform/media/VideoView.h"
#include "platform/services/Cover.h"

#include <QBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

namespace platform {
namespace {

constexpr qint64 ProgressInterval = 200;
// In seconds. The cap limits a skip to 86,400,000 milliseconds before it is rounded to an integer.
constexpr double LongestIntro = 86400;

constexpr const char* Style = R"(
    QLabel { color: white; }
    QPushButton { background: transparent; border: none; padding: 8px; }
    QSlider::groove { height: 4px; border-radius: 2px; background: #55FFFFFF; }
    QSlider::sub-page { border-radius: 2px; background: #FF5876; }
    QSlider::handle { width: 14px; margin: -5px 0; border-radius: 7px; background: white; }
)";

enum class Symbol { Play, Pause, Close };

void setSymbol(QPushButton& button, Symbol symbol) {
    const QString name = symbol == Symbol::Play ? "播放" : symbol == Symbol::Pause ? "暂停" : "关闭";
    // The accessible name doubles as a record of the symbol drawn last, which spares a repaint on
    // each progress tick.
    if (button.accessibleName() == name)
        return;
    QPixmap picture(72, 72);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(Qt::white, symbol == Symbol::Pause ? 12 : 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    if (symbol == Symbol::Play)
        painter.drawPolygon(QPolygon({{20, 14}, {58, 36}, {20, 58}}));
    else if (symbol == Symbol::Pause)
        painter.drawLines(QList<QLine>{{24, 16, 24, 56}, {48, 16, 48, 56}});
    else
        painter.drawLines(QList<QLine>{{16, 16, 56, 56}, {56, 16, 16, 56}});
    // The painter has to let go of the pixmap before it is turned into an icon.
    painter.end();
    button.setIcon(picture);
    button.setIconSize({24, 24});
    button.setAccessibleName(name);
}

// Minutes are not carried into hours: 83,500 gives 01:23 and 3,600,000 gives 60:00.
QString clockText(qint64 milliseconds) {
    const qint64 seconds = milliseconds / 1000;
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

// A press anywhere on the groove takes the handle there.
class SeekBar : public QSlider {
public:
    SeekBar() : QSlider(Qt::Horizontal) { setFocusPolicy(Qt::NoFocus); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // While the slider counts as down, showProgress() leaves the handle alone.
        setSliderDown(true);
        mouseMoveEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // The groove is taken to span the whole widget: x = 50 of 200 with a maximum of 100,000
        // gives 25,000.
        setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), event->pos().x(), width()));
    }

    // This emits sliderReleased, so a drag causes one seek at its end instead of one for every
    // move.
    void mouseReleaseEvent(QMouseEvent*) override { setSliderDown(false); }
};

} // namespace

DesktopVideoPlayer::~DesktopVideoPlayer() {
    hide();
}

void DesktopVideoPlayer::enqueue(const QString& item) {
    const QJsonObject fields = QJsonDocument::fromJson(item.toUtf8()).object();
    // Going through a variant accepts a number as well as a numeric string. 12.5 becomes 12,500
    // milliseconds, and a missing or negative value becomes 0.
    const double intro = fields["head"].toVariant().toDouble();
    m_queue.push_back(
        {fields["url"].toString(), intro > 0 ? qRound64(std::min(intro, LongestIntro) * 1000) : 0});
}

void DesktopVideoPlayer::show() {
    if (!m_cover)
        build();
    m_completed = false;
    // A completion still waiting from the previous run would otherwise end the new one.
    m_completion.stop();
    m_progress.repeat(ProgressInterval, [this] { showProgress(); });
    playNext();
}

void DesktopVideoPlayer::hide() {
    m_progress.stop();
    m_completion.stop();
    // The playback writes to the sink of a view inside the cover, so it goes before the cover
    // does.
    m_playback = nullptr;
    if (m_cover)
        std::exchange(m_cover, nullptr)->dismiss();
}

void DesktopVideoPlayer::build() {
    m_cover = new Cover(Window::Layer::Player, Qt::black);
    m_cover->setStyleSheet(Style);
    m_cover->onEscape = guard(this, &DesktopVideoPlayer::complete);

    // The guard ties each click to the player's lifetime, since the buttons belong to the window.
    const auto makeButton = [this](void (DesktopVideoPlayer::*action)()) {
        auto* button = new QPushButton;
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QPushButton::clicked,
                         guard(this, [this, action](bool) { (this->*action)(); }));
        return button;
    };
    auto* close = makeButton(&DesktopVideoPlayer::complete);
    setSymbol(*close, Symbol::Close);
    m_pause = makeButton(&DesktopVideoPlayer::togglePause);
    m_slider = new SeekBar;
    QObject::connect(m_slider, &QSlider::sliderReleased, guard(this, [this] {
                         if (m_playback)
                             m_playback->seek(m_slider->value());
                     }));
    m_time = new QLabel;
    m_view = new VideoView;
    m_message = new QLabel;
    (new QVBoxLayout(m_view))->addWidget(m_message, 0, Qt::AlignCenter);

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(8, 0, 16, 0);
    controls->setSpacing(8);
    controls->addWidget(m_pause);
    controls->addWidget(m_slider, 1);
    controls->addWidget(m_time);

    auto* column = new QVBoxLayout(m_cover);
    column->setContentsMargins(0, 12, 0, 24);
    column->addWidget(close, 0, Qt::AlignLeft);
    column->addWidget(m_view, 1);
    column->addLayout(controls);
    m_cover->present();
}

void DesktopVideoPlayer::playNext() {
    m_playback = nullptr;
    if (m_queue.empty()) {
        complete();
        return;
    }
    // Copied, because pop_front() destroys the element.
    const Item item = m_queue.front();
    m_queue.pop_front();
    m_view->clear();
    m_message->setText("正在加载…");
    m_playback = std::make_shared<Playback>(item.url, m_view->sink());
    m_playback->onEnded = guard(this, &DesktopVideoPlayer::playNext);
    m_playback->onFailed = guard(this, &DesktopVideoPlayer::fail);
    // Seeking comes before play() so that playback begins behind the skipped intro.
    m_playback->seek(item.skip);
    m_playback->play();
    showProgress();
}

void DesktopVideoPlayer::togglePause() {
    if (!m_playback)
        return;
    if (m_playback->isPlaying())
        m_playback->pause();
    else
        m_playback->play();
    showProgress();
}

void DesktopVideoPlayer::showProgress() {
    if (!m_playback)
        return;
    // The loading message stays until the first frame has arrived.
    if (!m_view->frame().isNull())
        m_message->clear();
    setSymbol(*m_pause, m_playback->isPlaying() ? Symbol::Pause : Symbol::Play);
    m_slider->setMaximum(static_cast<int>(m_playback->duration()));
    if (!m_slider->isSliderDown())
        m_slider->setValue(static_cast<int>(m_playback->position()));
    // Reads the slider and not the playback, so the text follows the handle during a drag.
    m_time->setText(clockText(m_slider->value()) + " / " + clockText(m_playback->duration()));
}

// The message stays long enough to be read; the rest of the queue would most likely fail the same way.
void DesktopVideoPlayer::fail() {
    constexpr qint64 ReadingTime = 2500;
    m_playback = nullptr;
    m_view->clear();
    m_message->setText("视频无法播放，请检查网络后重试");
    m_completion.start(ReadingTime, [this] { complete(); });
}

void DesktopVideoPlayer::complete() {
    // Closing during the wait after a failure also ends up here; further calls do nothing until
    // show() resets the flag.
    if (std::exchange(m_completed, true))
        return;
    m_playback = nullptr;
    // Raised from the timer and not from within the caller, so a listener may hide or destroy the
    // player without pulling it from under a running button or playback callback. Starting the
    // timer anew also replaces the reading time set by fail().
    m_completion.start(0, [this] { dispatchEventWith(Event::Complete); });
}

} // namespace platform
