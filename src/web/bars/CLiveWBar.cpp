/*
 * Adds a publish button to the tabs of CLiveTop; each lifecycle override runs the base's step
 * before its own.
 */
#include "web/bars/CLiveWBar.h"

#include "toolkit/events/MyEventTypes.h"
#include "web/bars/BarButton.h"

namespace web {

namespace events = toolkit::MyEventTypes;

void CLiveWBar::onInitialize() {
    CLiveTop::onInitialize();
    m_btnpublish = add<BarButton>(events::UI_CLICK, QRect(531, 0, 83, 40));
}

void CLiveWBar::onCreate() {
    CLiveTop::onCreate();
    m_btnpublish->showPublishCaption(0xFFFFFF);
}

void CLiveWBar::onClean() {
    CLiveTop::onClean();
    m_btnpublish->clean();
}

void CLiveWBar::onClick(platform::Event& event) {
    // Set before the tab is looked at, so a tap on Circle is cancelled too, though it raises
    // nothing.
    event.setField("cancel", true);
    if (const int tab = tabOf(event); tab == HeartWords || tab == Square)
        dispatchEventWith(events::STATUS_CHANGED, true, tab);
}

} // namespace web
