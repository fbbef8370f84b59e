#pragma once

// What the featured article and the article row share: a picture, a title, the three counters and a divider.
// A tap on the picture or the title bubbles "webview" with the article's link.

#include "model/base/Forward.h"
#include "toolkit/views/UScreen.h"

#include <array>

namespace media {
class CLDImage;
}
namespace platform {
class Quad;
class TextField;
class TouchEvent;
} // namespace platform

namespace coursehome {

class CPNButton;

class ArticleView : public toolkit::UScreen {
public:
    const model::PreviewPtr& getdata() const { return m_article; }

    // Shows the article's present counters in a view that is built.
    void updatevalue();

protected:
    ArticleView(const QSizeF& pictureSize, std::shared_ptr<platform::TextField> title);

    // The type under which a tap is counted.
    virtual QString statisticsType() const { return {}; }

    void showCounters();

    // In base units.
    void placeCounters(int countersTop, int dividerTop);

    void onClean() override;

    model::PreviewPtr m_article;

    // The picture lies in a holder, whose mask does not depend on the picture's size.
    const platform::ContainerPtr m_pictureHolder;
    const std::shared_ptr<media::CLDImage> m_picture;
    const std::shared_ptr<platform::TextField> m_title;

private:
    void onTouch(platform::TouchEvent& event);

    const std::array<std::shared_ptr<CPNButton>, 3> m_counters;
    const std::shared_ptr<platform::Quad> m_divider;
};

} // namespace coursehome
