#pragma once

// An icon with a caption that toggles between two pictures: the counters of the course headers and the
// player's download button. A tap bubbles "saux_selectedChanged"; only for a registered user does it toggle
// the look first. The owner decides what the tap means and writes the state back.

#include "platform/display/Container.h"

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursepages {

class CITButton : public platform::Container {
public:
    // The icon's size is in base-design units; -1 keeps the picture's own.
    CITButton(QString upPicture, QString downPicture, QString caption, double w, double h = -1);

    bool select() const { return m_select; }
    void setSelect(bool select);
    void setdata(bool bselect, const QString& value);

    // Follow it with setdata: it puts the construction caption back, in grey.
    void create();
    void clean();
    void draw();

protected:
    // A touch has ended on the button, and it was no drag.
    virtual void onClick();

private:
    void onTouch(platform::TouchEvent& event);
    void setPressed(bool pressed);

    QString m_upPicture;
    QString m_downPicture;
    QString m_caption;
    QSizeF m_iconSize;
    bool m_select = false;
    std::shared_ptr<platform::Quad> m_touchArea;
    std::shared_ptr<toolkit::MyImageEx> m_upIcon;
    std::shared_ptr<toolkit::MyImageEx> m_downIcon;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
};

} // namespace coursepages
