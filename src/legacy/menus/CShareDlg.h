#pragma once

// The older share sheet. It slides up from the bottom, and hands the user's choice to its close handler.

#include "dialogs/base/Popup.h"
#include "legacy/common/Parts.h"

namespace legacy {

class CShareDlg : public dialogs::Popup<int> {
public:
    enum Choice { Cancelled = -1, Friend = 0, Moments = 1 };

    CShareDlg();

    bool closeDialog(Choice choice = Cancelled) { return Popup::closeDialog(choice); }

    void show();
    void hide();

    // Nothing below the sheet takes touches.
    platform::DisplayObject* hitTest(const QPointF& point) override;

private:
    void place() override { show(); }
    void addTarget(const QString& picture, const QString& caption, double x, Choice choice);

    platform::ContainerPtr m_panel;
    ButtonPtr m_cancel;
};

} // namespace legacy
