#pragma once

// Pop-ups lie directly on the stage, above the root and outside its scale. Under a modal one lies a clear
// sheet that takes every touch. Removing a pop-up from the stage in any way ends it.

#include "platform/display/DisplayObject.h"

namespace platform {

class PopUpManager {
public:
    static void addPopUp(const DisplayObjectPtr& popUp, bool modal = true, bool centered = true);
    static void removePopUp(const DisplayObjectPtr& popUp, bool dispose = false);
    static bool isPopUp(const DisplayObject* object);

    // By its width and height.
    static void centerPopUp(DisplayObject& popUp);
};

} // namespace platform
