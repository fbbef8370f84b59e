#pragma once

// The progress ring over a row's picture. One download runs at a time, so all instances share one overlay,
// and the instance that is activated takes it from whichever held it.

#include "platform/display/Container.h"

namespace media {

class CDLProcess : public platform::Container {
public:
    CDLProcess() { setTouchable(false); }

    void active(const QString& id);
    void deactive(const QString& id);

    // Gives the overlay up, whatever it showed.
    void iniactive() { deactive(m_currentid); }
    bool isParent() const { return numChildren() > 0; }

    // From 0 to 1; anything else is ignored.
    void gotoframe(double fraction);

private:
    QString m_currentid;
};

} // namespace media
