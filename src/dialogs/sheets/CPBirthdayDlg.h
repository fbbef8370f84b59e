#pragma once

// The sheet that frames the native date picker. The result is the date last picked, as "2020 年 05 月 01 日",
// or the empty text when it is cancelled or no date has been picked.

#include "dialogs/sheets/PickerSheet.h"

namespace dialogs {

class CPBirthdayDlg : public PickerSheet {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    CPBirthdayDlg() : PickerSheet({700, 700, 500}) {}

    // Takes the picker away and makes its date the result.
    void onselect();

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;

    std::shared_ptr<toolkit::MyLabelEx> _btncancel, _txconfirm;
};

} // namespace dialogs
