#pragma once

// The cell that shows one video or sound in the downloads and the favourites: picture, title, category and
// play count. A tap on the picture raises "saux_itemSelected" with the item's "id".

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

class CEDLDImage;

class CDLItemKuang : public toolkit::UScreen {
public:
    // In base units.
    static constexpr int PictureWidth = 290;
    static constexpr int PictureHeight = 180;

    void setdata(model::ItemPtr item) { m_data = std::move(item); }

    // In edit mode the cell stands this much further right, and its texts and divider end where they did.
    void setIndent(int indent) { m_indent = indent; }

    // Clips the picture, and whatever is laid over it, to its round corners.
    platform::Container& pictureFrame() const { return *m_frame; }

    void draw() override;
    void dataupdate() override;

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;

    virtual bool acceptsTaps() const { return true; }

    model::ItemPtr m_data;

private:
    void onPictureTouch(platform::TouchEvent& event);

    platform::ContainerPtr m_frame;
    std::shared_ptr<CEDLDImage> m_picture;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::shared_ptr<toolkit::MyLabelEx> m_category;
    std::shared_ptr<toolkit::MyImageEx> m_countIcon;
    std::shared_ptr<toolkit::MyLabelEx> m_count;
    std::shared_ptr<platform::Quad> m_divider;
    int m_indent = 0;
    qint64 m_lastTap = 0;
};

} // namespace media
