#pragma once

// The owner of a resident screen's native page. Every load gets a fresh page, which then lives on while the
// screen is hidden.

#include "web/frame/PageOwner.h"

#include <optional>

namespace web {

class CStaticWBCtrl;
class SSStaticWeb;

class CStaticWeb : public PageOwner {
public:
    explicit CStaticWeb(SSStaticWeb& screen);

    CStaticWBCtrl& getParent() const;

    void setUrl(const QString& url);
    void reload();

    // Replaces the native page by a new one, and ends it.
    void init();
    void destory();

    // In stage pixels.
    void sizeviewport(const QRectF& rect);

    // With the screen.
    void show();
    void hide();

private:
    void onPageStart(PageBridgeEvent&) override { onInited({}); }
    void onInited(const QString& route) override;
    std::shared_ptr<IOperate> strategy() const override;

    SSStaticWeb& m_screen;

    // No load has been started.
    bool m_hide = true;

    // Where a strategy has placed the page since its load began.
    std::optional<QRectF> oldrc;
};

} // namespace web
