/*
 * Holds the newest valid frame of the sink unconverted and asks for a repaint. Painting converts
 * it once through frame() and keeps the image for later repaints; clearing drops both.
 */
#include "platform/media/VideoView.h"

#include <QPainter>

#include <utility>

namespace platform {

VideoView::VideoView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid()) {
            m_unconverted = frame;
            update();
        }
    });
}

// Only frames that are shown are converted, so a slow machine skips some instead of falling behind.
const QImage& VideoView::frame() {
    if (m_unconverted.isValid())
        m_frame = std::exchange(m_unconverted, {}).toImage();
    return m_frame;
}

void VideoView::clear() {
    m_unconverted = {};
    m_frame = {};
    update();
}

void VideoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // frame() has to run before m_frame is drawn, because it refreshes it. A 1920x1080 frame in an
    // 800x800 view becomes 800x450.
    QRect place({}, frame().size().scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, m_frame);
}

} // namespace platform
