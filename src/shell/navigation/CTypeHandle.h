#pragma once

// Turns a tap on a link from the server (an advert, a banner, a page's command) into action, by its type id.
// It raises a navigation event on the tapped object, and the screen's event map decides what is shown.

#include <QString>

namespace platform {
class DisplayObject;
}

namespace model {
struct CCIdata;
}

namespace shell {

class CTypeHandle {
public:
    // Counts the tap under `column`. False, with no event and no count, for an unknown type, an empty field
    // that the type needs, or a link for the browser that is no http or https address.
    static bool doType(platform::DisplayObject& ob, const QString& column, const model::CCIdata& data);

    // The same for a subject tile, which has nothing but its type id.
    static void doTypeBtnhandle(platform::DisplayObject& ob, const QString& typeId);

    // Age-group courses are chosen by the baby's details, so a first run without them is asked for them.
    static void remindOfProfile();
};

} // namespace shell
