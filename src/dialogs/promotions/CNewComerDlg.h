#pragma once

// Invites a new user to register or to log in. It raises "register" or "denglu".

#include "dialogs/base/CEffectDlg.h"

namespace dialogs {

class CNewComerDlg : public CEffectDlg {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void leaveOn(toolkit::MyButtonEx& button, const char* event);

    std::shared_ptr<toolkit::MyButtonEx> _btnregister, _btndenglu, _btnclose;
};

} // namespace dialogs
