#pragma once

// The tile of one audio track (SD is "sound", a "kuang" is a frame). A tap plays the track in the floating
// player.

#include "coursehome/tiles/MediaTile.h"

namespace coursehome {

class CSDItemKuang : public MediaTile {
public:
    CSDItemKuang() : MediaTile("tdsound") {}

    virtual void setdata(model::SoundPtr sound);

protected:
    void onPlay(platform::TouchEvent& event) override;

    model::SoundPtr m_data;
};

} // namespace coursehome
