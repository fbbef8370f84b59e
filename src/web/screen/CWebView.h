#pragma once

// The owner of the web page screen's native page: it loads addresses, has them routed, steps back through
// them, and swaps the page for its snapshot while something must show above it.

#include "web/frame/PageOwner.h"

namespace web {

class CWebView : public PageOwner {
public:
    explicit CWebView(platform::Container& screen) : PageOwner(screen) {}

    // Makes the page if there is none.
    void init();

    // The first escapes the address; the second takes one that is ready to be sent.
    void setUrl(const QString& url);
    void open(const QString& address);

    // Tries a stalled load again.
    void retry();

    // In stage pixels.
    void sizeviewport(const QRectF& rectangle);

    // freeze shows the snapshot in place of the page, cleanBitmap the live page; doBitmap switches.
    void freeze();
    void cleanBitmap();
    void doBitmap();

    // Ends the page.
    void hide();

    // False when there is no step back inside the page.
    bool doback();

    // False from a stalled load until the next attempt.
    bool bwork() const { return m_bwork; }
    void setBwork(bool working);

private:
    void onPageStart(PageBridgeEvent& event) override;
    void onInited(const QString& route) override;
    std::shared_ptr<IOperate> strategy() const override;

    void routePage(const QString& route, const QString& address, bool show);
    void onSnapshot();

    QString m_openingAddress;
    bool m_bwork = false;
};

} // namespace web
