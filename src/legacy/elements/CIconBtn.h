#pragma once

// A toggle of two pictures. A tap flips it and bubbles "saux_selectedChanged".

#include "legacy/common/Parts.h"

namespace legacy {

class CIconBtn : public platform::Container {
public:
    CIconBtn(QString offPicture, QString onPicture, double width, double height);

    // Setting it raises nothing.
    bool select() const { return m_select; }
    void setSelect(bool select);

    void create();
    void clean();

    // While set, taps are ignored.
    bool beditmode = false;

private:
    void onTouch(platform::TouchEvent& event);

    QString m_offPicture;
    QString m_onPicture;
    QRectF m_place;
    ImagePtr m_off = add<toolkit::MyImageEx>();
    ImagePtr m_on = add<toolkit::MyImageEx>();
    bool m_select = false;
};

} // namespace legacy
