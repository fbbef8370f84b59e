#pragma once

// An icon of two looks with a caption beside it, such as an article's count of favourites. It bubbles
// "saux_selectedChanged" at the end of every touch, and builds and releases itself with the stage.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursehome {

class CPNButton : public platform::Container {
public:
    // The icon's size is in base units; -1 stands for the up texture's own.
    CPNButton(QString upTexture, QString downTexture, QString caption, int width = -1, int height = -1);

    // Shows at the next create().
    void settext(const QString& text) { m_text = text; }

    // Whether the button shrinks under the finger.
    void enable(bool feedback) { m_feedback = feedback; }

    // On shows the up icon, off the down icon.
    void setstate(bool on);
    void setExstate();

    void create();
    void clean();

private:
    void onTouch(platform::TouchEvent& event);
    void showPressed(bool pressed);

    QString m_upTexture;
    QString m_downTexture;
    QString m_text;
    QSizeF m_iconSize;
    bool m_feedback = true;
    const std::shared_ptr<toolkit::MyImageEx> m_up;
    const std::shared_ptr<toolkit::MyImageEx> m_down;
    const std::shared_ptr<toolkit::MyLabelEx> m_caption;
};

} // namespace coursehome
