#pragma once

// The system's web view. It is no part of the display tree: while attached it lies above the stage, in stage
// pixels. The first one is costly, so make none before it is needed. A listener may dispose or destroy it.

#include "platform/core/EventDispatcher.h"

#include <QImage>
#include <QRectF>

namespace platform {

class WebView : public EventDispatcher {
public:
    // The page is about to go to the address in the data, fully encoded; preventDefault() keeps it where it
    // is. A scheme that the view cannot show is announced too, and then always refused. Navigations of inner
    // frames are never announced, and neither are the view's own loads.
    static constexpr const char* LocationChanging = "locationChanging";

    // The data is the new address. Beside these: Event::Complete, Failed, FocusIn and FocusOut.
    static constexpr const char* LocationChange = "locationChange";

    // A document, or another fragment of it, has taken the view over, before any of its scripts has run. The
    // data is pageLocation().
    static constexpr const char* Committed = "committed";

    WebView();
    ~WebView() override;

    static bool isSupported() { return true; }

    // A "javascript:" address runs its script in the present page.
    void loadURL(const QString& url);
    void loadString(const QString& text, const QString& contentType = "text/html");

    // The result comes on a later turn, unless the view has gone.
    void runScript(const QString& script, std::function<void(const QVariant&)> onResult = {});

    void stop();
    void reload();
    void historyBack();
    void historyForward();
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;

    QString location() const;
    QString title() const;

    // The address of the document that runs now, which a load under way has not yet replaced. After a failed
    // load it is no web address.
    QString pageLocation() const;

    // Pages are zoomed so that the stage's width is that of a phone, 375 CSS pixels.
    const QRectF& viewPort() const { return m_viewPort; }
    void setViewPort(const QRectF& viewPort);

    // The page lives on while the view is detached.
    bool attached() const { return m_attached; }
    void setAttached(bool attached);

    void assignFocus();

    // A picture of the view port's size; null when there is nothing to draw.
    QImage drawToBitmap() const;

    // Ends the page. Every operation does nothing afterwards.
    void dispose();

    // Every view that is attached at present, the frontmost last.
    static std::vector<WebView*> shown();

    // Every view whose page lives, attached or not, the oldest first.
    static std::vector<WebView*> live();

private:
    class Browser;

    void place();

    Browser* m_browser;
    QRectF m_viewPort;
    bool m_attached = false;
};

} // namespace platform
