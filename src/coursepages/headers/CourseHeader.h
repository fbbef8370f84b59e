#pragma once

// The card at the top of a course page. It shows the current episode: cover, title, description, counters,
// and under them the course's name. Without an episode only its back button shows.
//
// A member's tap on favourite or download raises "saux_statusChanged" with the episode's "id" and an "act"; a
// guest's bubbles "register" instead.

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform
namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit
namespace media {
class CLDImage;
}

namespace coursepages {

class CExpandBtn;
class CITButton;
class CoursePage;

class CourseHeader : public toolkit::UScreen {
public:
    static constexpr const char* ActFavourite = "fav";
    static constexpr const char* ActDownload = "download";
    // The pages log it, though the card has no like button.
    static constexpr const char* ActLike = "like";
    // Where the episodes begin while the description is collapsed, in base units.
    static constexpr int Height = 639;

    const model::ItemPtr& get_data() const { return m_data; }
    void set_data(model::ItemPtr episode, int count, const QString& courseTitle, const QString& columnId,
                  const QString& typeId);
    void sharevisible(bool visible);
    // The function hears by how many base units the description has grown.
    void setupdatefun(std::function<void(int)> function) { m_updatepos = std::move(function); }

    // Redraws everything from the episode, and collapses the description.
    virtual void update();
    // Redraws only the counters.
    void dataupdate() override;
    // Every play goes through here.
    virtual void doplay() = 0;
    void draw() override;

protected:
    // `cacheKind` begins the names of the covers in the cache.
    explicit CourseHeader(const char* cacheKind);

    void onCreate() override;
    void onClean() override;
    virtual QString shareColumn() const { return m_cloumid; }
    void showPlayImage(const QString& textureName);
    CoursePage* page();

    model::ItemPtr m_data;
    QString m_typeid;

private:
    void makeButtonRow();
    void onBack();
    void onPlayTouch(platform::TouchEvent& event);
    void onComplete();
    void showDescription(bool expanded);
    int lines() const;
    void onFavourite();
    void onDownload();
    void onShare();
    bool admitsUser();
    void announce(const char* act);

    const char* m_cacheKind;
    QString m_cloumid;
    int m_offset = 0;
    std::function<void(int)> m_updatepos;

    platform::ContainerPtr m_card;
    std::shared_ptr<platform::Quad> m_background;
    std::shared_ptr<media::CLDImage> m_pic;
    std::shared_ptr<toolkit::MyImageEx> m_mask;
    std::shared_ptr<toolkit::MyImageEx> m_imgplay;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::shared_ptr<toolkit::MyLabelEx> m_content;
    std::shared_ptr<CExpandBtn> m_btnmore;
    platform::ContainerPtr m_buttonRow;
    std::shared_ptr<CITButton> m_good;
    std::shared_ptr<CITButton> m_fav;
    std::shared_ptr<CITButton> m_download;
    std::shared_ptr<toolkit::MyButtonEx> m_share;
    std::shared_ptr<toolkit::MyLabelEx> m_lbname;
    std::shared_ptr<toolkit::MyButtonEx> m_btnback;
};

} // namespace coursepages
