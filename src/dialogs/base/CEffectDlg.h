#pragma once

// An in-screen dialog whose content pops in at the centre of the visible area.

#include "dialogs/base/CBaseDlg.h"

namespace dialogs {

class CEffectDlg : public CBaseDlg {
public:
    static constexpr double Centred = -1;

    // Places the middle of the content.
    void setdlgPos(double szx = Centred, double szy = Centred);
    void show();

protected:
    // Centres the content and shows it.
    void popIn();
};

} // namespace dialogs
