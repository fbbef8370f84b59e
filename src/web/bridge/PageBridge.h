#pragma once

// The bridge view for the stage's overlay, outside every screen. With `autoUpdate` it checks each frame that
// its ancestors show, and takes the native view away while one of them does not.

#include "web/bridge/BridgeView.h"

namespace web {

class PageBridge : public BridgeView {
public:
    explicit PageBridge(int x = 0, int y = 0, int width = 400, int height = 400, bool autoUpdate = true);

    void loadURL(const QString& url) { loadAddress(url); }

    void dispose() override;

    // The snapshot. Later ones are drawn into it, so empty it to get one of the view's present size.
    QImage bitmapData;

private:
    QImage takePicture() override;
    void followAncestors();
};

} // namespace web
