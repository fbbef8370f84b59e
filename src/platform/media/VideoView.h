#pragma once

// Paints a video's frames on black, fitted inside. Qt's own video widget is missing from window grabs.

#include <QImage>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace platform {

class VideoView : public QWidget {
public:
    explicit VideoView(QWidget* parent = nullptr);

    QVideoSink* sink() { return &m_sink; }

    // The newest frame; null before the first.
    const QImage& frame();
    void clear();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVideoSink m_sink;
    QVideoFrame m_unconverted;
    QImage m_frame;
};

} // namespace platform
