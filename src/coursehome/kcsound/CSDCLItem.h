#pragma once

// The tile of an audio album in the album list. A tap on its picture bubbles "onesound" with the album's
// "id".

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

namespace media {
class CLDImage;
}
namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyLabelEx;
}

namespace coursehome {

class CSDCLItem : public toolkit::UScreen {
public:
    CSDCLItem();

    void setdata(model::SoundGroupPtr album) { m_album = std::move(album); }

    // Shows the present album in a tile that is built.
    void update();

    int getElement() const override { return m_album ? 1 : 0; }
    void draw() override;

    // While it is set, taps are ignored.
    bool beditmode = false;

protected:
    void onCreate() override { update(); }
    void onClean() override;

private:
    void onTouch(platform::TouchEvent& event);

    model::SoundGroupPtr m_album;
    std::shared_ptr<media::CLDImage> m_picture;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
};

} // namespace coursehome
