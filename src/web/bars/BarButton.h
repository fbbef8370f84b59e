#pragma once

// A small button of a resident page's bar, which has the bar raise an event. It is dressed while the bar is
// created and released while it is clean.

#include "toolkit/controls/MyButtonEx.h"

namespace web {

class BarButton : public toolkit::MyButtonEx {
public:
    // `place` is in base units. The event bubbles from the button's parent.
    BarButton(const char* event, const QRect& place);

    void showPicture(const QString& textureName);
    void showPublishCaption(quint32 color);

private:
    void onTriggered();
    void takePlace();

    const char* m_event;
    QRect m_place;
};

} // namespace web
