#pragma once

// A target of the older share sheet: a picture with two looks over a caption. A tap bubbles
// "saux_selectedChanged".

#include "legacy/common/Parts.h"

namespace legacy {

class CShareBtn : public platform::Container {
public:
    CShareBtn(QString upPicture, QString downPicture, QString caption);

    // True shows the up picture.
    void setstate(bool up);
    void setExstate() { setstate(!m_up->visible()); }

    // Only the press effect depends on it.
    void enable(bool enabled) { m_enable = enabled; }

    // Shown at the next create().
    void settext(const QString& caption) { m_caption = caption; }

    // They run by themselves on entering and on leaving the stage.
    void create();
    void clean();

private:
    void onTouch(platform::TouchEvent& event);

    QString m_upPicture;
    QString m_downPicture;
    QString m_caption;
    bool m_enable = true;
    ImagePtr m_up = add<toolkit::MyImageEx>();
    ImagePtr m_down = add<toolkit::MyImageEx>();
    LabelPtr m_label;
};

} // namespace legacy
