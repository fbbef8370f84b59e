/*
 * Tests the visibility of the ancestors anew on each frame, if so constructed, and gathers
 * snapshots in one bitmap that outlasts the single picture.
 */
#include "web/bridge/PageBridge.h"

#include "platform/clock/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

namespace web {

PageBridge::PageBridge(int x, int y, int width, int height, bool autoUpdate)
    : BridgeView({x, y, width, height}, autoUpdate) {
    if (autoUpdate)
        platform::Clock::frames().addEventListener(platform::Event::EnterFrame, this,
                                                   &PageBridge::followAncestors);
}

void PageBridge::dispose() {
    bitmapData = {};
    BridgeView::dispose();
}

QImage PageBridge::takePicture() {
    // The bitmap takes the view's size at the first snapshot and keeps it until it is emptied.
    if (bitmapData.isNull())
        bitmapData = platform::bitmap::transparent(viewPort().size().toSize());
    // Without a new picture the bitmap stays as it is, so the caller gets the previous content.
    if (const QImage picture = _view.drawToBitmap(); !picture.isNull())
        platform::bitmap::draw(bitmapData, picture.rect(), picture);
    return bitmapData;
}

void PageBridge::followAncestors() {
    for (const platform::Container* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->visible()) {
            _view.setAttached(false);
            return;
        }
    }
    applyVisibility();
}

} // namespace web
