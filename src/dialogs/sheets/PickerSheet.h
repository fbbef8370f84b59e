#pragma once

// What the three small bottom sheets share: how they slide in, and title-row labels that act as buttons.

#include "dialogs/base/CUpEffectDlg.h"

namespace dialogs {

class PickerSheet : public CUpEffectDlg {
public:
    void show() override;

protected:
    // How far the sheet rises: above the stage's height, on a notched iPhone, and (in base units) on other
    // iPhones.
    struct Rise {
        double usual;
        double notched;
        double iPhone;
    };

    explicit PickerSheet(Rise rise) : m_rise(rise) {}

    // The label acts as soon as it is touched.
    void onPress(toolkit::MyLabelEx& label, std::function<void()> action);

private:
    Rise m_rise;
};

} // namespace dialogs
