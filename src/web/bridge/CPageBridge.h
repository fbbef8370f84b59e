#pragma once

// The bridge view of the web page screen and of the resident pages. It lies in its screen's display tree.

#include "baselib/net/CWebUtils.h"
#include "web/bridge/BridgeView.h"

namespace web {

class CPageBridge : public BridgeView {
public:
    explicit CPageBridge(int x = 0, int y = 0, int width = 400, int height = 400, bool autoUpdate = true)
        : BridgeView({x, y, width, height}, autoUpdate) {}

    // The address is escaped, even if it holds escapes already.
    void loadURL(const QString& url) { loadAddress(baselib::CWebUtils::UrlEncode(url)); }

    // These move or size the image and leave the native view alone.
    void setx(int x) { MyImageEx::setX(x); }
    void sety(int y) { MyImageEx::setY(y); }
    void setw(int width) { setWidth(width); }
    void seth(int height) { setHeight(height); }
};

} // namespace web
