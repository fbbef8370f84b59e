#pragma once

// The heading of a section: an icon, a title and a text button at the right, which raises "more".

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursehome {

class CLabelMore : public platform::Container {
public:
    static constexpr const char* More = "more";

    // The icon may be null and the button's text empty.
    CLabelMore(platform::TexturePtr icon, QString title, QString buttonText);

    // Shows at the next create().
    void settext(const QString& title) { m_titleText = title; }

    void create();
    void clean();
    void draw();

private:
    void onTriggered();

    platform::TexturePtr m_iconTexture;
    QString m_titleText;
    QString m_buttonText;
    const std::shared_ptr<toolkit::MyImageEx> m_icon;
    const std::shared_ptr<toolkit::MyLabelEx> m_title;
    const std::shared_ptr<toolkit::MyButtonEx> m_button;
};

} // namespace coursehome
