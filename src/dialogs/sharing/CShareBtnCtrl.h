#pragma once

// Makes one button of a layout's icon and its caption. When a press on either ends, wherever that is, the
// icon's parent raises Select.

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class DisplayObject;
class TouchEvent;
} // namespace platform

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace dialogs {

class CShareBtnCtrl : public platform::Object {
public:
    // It does not bubble.
    static constexpr const char* Select = "select";

    // The icon that a Select event is about.
    static const platform::Object* targetOf(const platform::Event& event);

    // With `bscale` the icon shrinks while it is pressed.
    CShareBtnCtrl(std::shared_ptr<toolkit::MyImageEx> icon, std::shared_ptr<toolkit::MyLabelEx> title,
                  bool bscale = true);

    void dispose();

private:
    void onTouch(platform::TouchEvent& event);

    std::shared_ptr<toolkit::MyImageEx> m_icon;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    bool m_bscale;
};

} // namespace dialogs
