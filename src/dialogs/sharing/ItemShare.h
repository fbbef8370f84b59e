#pragma once

// Carries out what the user has chosen on the share sheet for a video or a sound.

#include <QString>

namespace model {
class CCBaseData;
}

namespace dialogs {

struct ItemShare {
    // `choice` is the sheet's result; the empty one does nothing.
    void send(const model::CCBaseData& item, const QString& choice) const;

    QString link;
    // What the share is counted under.
    QString column;
    QString typeId;
};

} // namespace dialogs
