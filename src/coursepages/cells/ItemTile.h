#pragma once

// The rounded card of one video or sound: its picture, its play count and its title. While it is built it
// follows the item's play count. A tap on the picture bubbles "saux_itemSelected" with the item's "id", and a
// second one within half a second "double_click".

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

#include <optional>

namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit
namespace media {
class CLDImage;
}

namespace coursepages {

class ItemTile : public toolkit::UScreen {
public:
    // In base units.
    static constexpr int Width = 289;
    static constexpr int Height = 225;
    static constexpr int PictureHeight = 180;

    // Nothing is drawn until the next create().
    void setdata(model::ItemPtr item);
    const model::ItemPtr& data() const { return m_data; }

    void dataupdate() override;
    void draw() override;

protected:
    // `cacheKind` begins the names of the tile's pictures in the cache.
    explicit ItemTile(const char* cacheKind);

    void onCreate() override;
    void onClean() override;
    // The picture has been tapped, and the tile has an item.
    virtual void onPlay();
    // Bubbles an event with the item's id.
    void raise(const char* type);

    model::ItemPtr m_data;

private:
    void onPictureTouch(platform::TouchEvent& event);

    const char* m_cacheKind;
    std::shared_ptr<media::CLDImage> m_pic;
    std::shared_ptr<toolkit::MyImageEx> m_topbar;
    std::shared_ptr<toolkit::MyImageEx> m_playicon;
    std::shared_ptr<toolkit::MyLabelEx> m_playnum;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::optional<qint64> m_lastSingleTap;
};

} // namespace coursepages
