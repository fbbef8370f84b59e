#pragma once

// The bar of the community's topic page: back and publish buttons, a title, and the strip of topics. They
// raise "back1", "saux_uiClick" and "saux_selectedChanged" with the topic's index.

#include "platform/display/Container.h"
#include "web/frame/IItem.h"

namespace coursehome {
class CParentingTab;
}

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace web {

class BarButton;

class CCircleBar : public platform::Container, public IItem {
public:
    static constexpr const char* Name = "circlebar";

    CCircleBar();

    int viewheight() const override;
    void create() override;
    void clean() override;
    void doshow() override { setVisible(true); }
    void dohide() override;

    void setTitle(const QString& text);
    void showTitle() { setTitleVisible(true); }
    void hideTitle() { setTitleVisible(false); }

    // Kind 0 is the publish button, any other is none.
    void setrighticon(int kind = 2);

private:
    void setTitleVisible(bool visible);
    void onTopic(platform::Event& event);

    const std::shared_ptr<toolkit::MyImageEx> m_titleBackground;
    const std::shared_ptr<toolkit::MyLabelEx> title;
    const std::shared_ptr<BarButton> m_btnback;
    const std::shared_ptr<BarButton> m_btnpublish;
    const std::shared_ptr<coursehome::CParentingTab> m_topics;
};

} // namespace web
