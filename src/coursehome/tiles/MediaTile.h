#pragma once

// The card of one track or episode: its picture with the play count, and its title below. The audio and the
// video tile differ only in their item's class and in what a tap on the picture does. A subclass that adds
// parts extends onCreate(), onClean() and draw().

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit
namespace media {
class CLDImage;
}

namespace coursehome {

class MediaTile : public toolkit::UScreen {
public:
    // In base units.
    static constexpr int Width = 289;
    static constexpr int Height = 225;

    const model::ItemPtr& item() const { return m_item; }

    // Shows the item's present play count.
    void dataupdate() override;
    void draw() override;

protected:
    // `pictureKind` goes into the names of cached pictures.
    explicit MediaTile(QString pictureKind);

    // Nothing changes on screen until the next create().
    void bind(model::ItemPtr item);

    // Hears the touches on the picture while the tile is built and has an item.
    virtual void onPlay(platform::TouchEvent& event) = 0;

    void onCreate() override;
    void onClean() override;

    std::shared_ptr<media::CLDImage> m_pic;
    std::shared_ptr<toolkit::MyImageEx> m_playicon;
    std::shared_ptr<toolkit::MyLabelEx> m_playnum;
    std::shared_ptr<toolkit::MyLabelEx> m_title;

private:
    QString m_pictureKind;
    model::ItemPtr m_item;
    std::shared_ptr<platform::Quad> m_background;
    std::shared_ptr<toolkit::MyImageEx> m_topBar;
};

} // namespace coursehome
