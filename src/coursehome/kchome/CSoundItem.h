#pragma once

// A tile of the subject strip, and the pool of such tiles. It stands for an audio album or a video course,
// and a tap bubbles "onesound" or "onevideo" with that group's "id".

#include "coursehome/common/SteadyTap.h"
#include "model/base/Forward.h"
#include "toolkit/lists/CHListBase.h"
#include "toolkit/views/ItemPool.h"

namespace media {
class CLDImage;
}
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursehome {

class CSoundItem : public toolkit::lists::ListItem {
public:
    // In base units.
    static constexpr int getwidth() { return 152; }

    const std::shared_ptr<model::CFAVadvdata>& data() const { return m_data; }
    void setData(std::shared_ptr<model::CFAVadvdata> entry) { m_data = std::move(entry); }

    // Shows the present entry in a tile that is built.
    void update();

    void draw() override;

    // The id of the entry that shows.
    QString sid;

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;

private:
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<model::CFAVadvdata> m_data;
    std::shared_ptr<media::CLDImage> m_picture;
    std::shared_ptr<toolkit::MyImageEx> m_frame;
    std::shared_ptr<toolkit::MyImageEx> m_kindIcon;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    SteadyTap m_tap;
};

using CMSoundItem = toolkit::ItemPool<CSoundItem>;

} // namespace coursehome
