#pragma once

// The tile of one recommended video or sound: its picture, title, play count and a heart. A tap on the
// picture plays it. A guest's tap on the heart bubbles "register".

#include "legacy/common/Parts.h"
#include "model/base/Forward.h"
#include "toolkit/views/ItemPool.h"
#include "toolkit/views/UScreen.h"

namespace media {
class CLDImage;
}

namespace legacy {

class CIconBtn;

class RecommendTile : public toolkit::UScreen {
public:
    // Set before create().
    const model::ItemPtr& data() const { return m_data; }
    void setData(model::ItemPtr item) { m_data = std::move(item); }

    // Makes the heart follow the item.
    void updatefav();

    void dispose() override;

protected:
    // `cacheKind` begins the names of the tile's pictures in the cache.
    explicit RecommendTile(const char* cacheKind) : m_cacheKind(cacheKind) {}

    void onInitialize() override;
    void onCreate() override;
    void onClean() override;

    // The tile has an item.
    virtual void play() = 0;

    model::ItemPtr m_data;
    std::shared_ptr<media::CLDImage> m_picture;

private:
    void onMaskTouch(platform::TouchEvent& event);
    void onHeart();

    template <class Group>
    bool sendFavourite(const char* kind, std::shared_ptr<Group> (*findGroup)(const QString&));

    const char* m_cacheKind;
    ImagePtr m_mask;
    ImagePtr m_playIcon;
    ImagePtr m_badge;
    LabelPtr m_playCount;
    LabelPtr m_title;
    std::shared_ptr<CIconBtn> m_heart;
};

class CVideoElement : public RecommendTile {
public:
    CVideoElement() : RecommendTile("picvideo") {}
    int getwidth() const { return 200; }

private:
    void onCreate() override;
    void play() override;
};

class CSoundElement : public RecommendTile {
public:
    CSoundElement() : RecommendTile("sound") {}

private:
    void play() override;
};

using CMVideoKuang = toolkit::ItemPool<CVideoElement>;
using CMSoundKuang = toolkit::ItemPool<CSoundElement>;

} // namespace legacy
