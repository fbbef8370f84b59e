#pragma once

// The owner of the audio player's lyric page: a native view at a fixed place, which shows once the page has
// loaded or has had three seconds to do so.

#include "platform/clock/Timer.h"
#include "platform/core/Object.h"

#include <QImage>

namespace platform {
class DisplayObject;
}

namespace web {

class PageBridge;

class CWView : public platform::Object {
public:
    // The view that lies on the stage's overlay, while there is one. It covers whatever the tree draws there.
    static inline PageBridge* g_webview = nullptr;

    explicit CWView(platform::DisplayObject& holder) : parent(holder) {}
    ~CWView() override { hide(); }

    // Where the page shows, in stage pixels.
    static QRectF pageRect();

    // Null while there is no page.
    const std::shared_ptr<PageBridge>& getcurrent() const { return current; }

    // Makes the view if there is none.
    void init();
    void setUrl(const QString& url);

    // Takes a snapshot after the delay and hands it over, unless the view has gone by then.
    void doBitmap(int delay, std::function<void(const QImage&)> callback);

    // The first keeps this page, and any that follows it, out of sight until the second.
    void doBitampShow();
    void cleanBitmap();

    // Loads the blank local page.
    void cleanwebview();

    // Ends the view.
    void hide();

private:
    void onFinish();
    void takeSnapshot();

    platform::DisplayObject& parent;
    std::shared_ptr<PageBridge> current;
    std::function<void(const QImage&)> m_callback;
    platform::Timer m_patience{this};
    bool m_covered = false;
};

} // namespace web
