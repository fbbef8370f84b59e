#pragma once

// The sheet with a wheel of two labels. The result is true for a boy, false for a girl, and the empty text
// when it is cancelled.

#include "dialogs/sheets/PickerSheet.h"

namespace platform {
class TouchEvent;
}

namespace dialogs {

class CSelectSexDlg : public PickerSheet {
public:
    static void showDLG(platform::Container& parent, bool sbsex, CloseHandler closeHandler = nullptr);

    explicit CSelectSexDlg(bool boy) : PickerSheet({600, 600, 500}), m_bsex(boy) {}

    bool bsex() const { return m_bsex; }
    void setBsex(bool boy);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void onWheelTouch(platform::TouchEvent& event);
    void turnTo(double offset);

    bool m_bsex;
    double m_boyHome = 0;
    double m_girlHome = 0;
    double m_touchDownY = 0;
    std::shared_ptr<platform::Quad> m_bkground;
    std::shared_ptr<toolkit::MyLabelEx> _btncancel, _txconfirm, _txboy, _txgirl;
    std::shared_ptr<toolkit::MyImageEx> _imgbk;
};

} // namespace dialogs
