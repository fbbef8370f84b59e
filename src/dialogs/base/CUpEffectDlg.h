#pragma once

// An in-screen dialog whose content slides up from the bottom: a bottom sheet.

#include "dialogs/base/CBaseDlg.h"

namespace dialogs {

class CUpEffectDlg : public CBaseDlg {
public:
    // Every sheet replaces this with its own way.
    virtual void show();

protected:
    void slide(double fromY, double toY);

    // From below the visible area until that many live units of the content show.
    void slideUpBy(double height);

    // Lays a white quad, in base units, just above the content's background picture.
    std::shared_ptr<platform::Quad> addFiller(double x, double y, double width, double height);
};

} // namespace dialogs
