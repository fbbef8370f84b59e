#pragma once

// The consent of the first run. It closes, with true, only when the user agrees; declining offers to quit.

#include "dialogs/consent/TextFileDlg.h"

namespace dialogs {

class CLicenseDlg : public TextFileDlg {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void link(toolkit::MyButtonEx& button, const char* fileName);

    std::shared_ptr<toolkit::MyButtonEx> _btnok, _btncancel, _txlincense, _txprivate;
    std::shared_ptr<toolkit::MyLabelEx> _txnote;
};

} // namespace dialogs
