#pragma once

// The button that expands and collapses a header's description. A tap raises "saux_uiClick" at once; the
// button's own look follows when the header's animation is over.

#include "platform/display/Container.h"

namespace platform {
class TouchEvent;
}
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursepages {

class CExpandBtn : public platform::Container {
public:
    CExpandBtn(QString upPicture, QString downPicture);

    // Selected means expanded. Writing it drops the toggles that are still due.
    bool select() const { return m_select; }
    void setSelect(bool select);

    void create() { setSelect(m_select); }
    void clean();
    void draw();

private:
    void show(bool select);
    void onTouch(platform::TouchEvent& event);

    QString m_upPicture;
    QString m_downPicture;
    bool m_select = false;
    unsigned m_writes = 0;
    std::shared_ptr<toolkit::MyImageEx> m_icon;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
};

} // namespace coursepages
