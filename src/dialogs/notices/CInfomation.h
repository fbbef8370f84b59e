#pragma once

// The wait popup: a spinner that blocks every touch until whoever finishes the work closes it, with 1 for
// success and 0 for failure. It has no time-out.
//
//     CQApp::wait = CInfomation::showWait(guard(this, &Screen::onDone));

#include "dialogs/base/Popup.h"

namespace toolkit {
class MyButtonEx;
class MyImageEx;
} // namespace toolkit

namespace dialogs {

class CLoading;

class CInfomation : public Popup<int> {
public:
    static constexpr QRectF DEFAULT_SCALE9_GRID1{9, 9, 12, 12};

    CInfomation();

    static std::shared_ptr<CInfomation> showWait(CloseHandler closeHandler = nullptr, bool modal = true);

    // Closes CQApp::wait, if there is one and it is still open.
    static void closeWait(int code);

    // The message-box mode: a panel whose one button closes it with 1. It shows no text. Null, and nothing
    // opens, on the introduction screen and while the audio panel's page exists.
    static std::shared_ptr<CInfomation> showDLG(const QString& msg, const QString& title = {}, int flags = 1,
                                                CloseHandler closeHandler = nullptr,
                                                int defaultButtonFlag = 1);
    void showquit();

    // 0 is the message box; anything else is the spinner.
    void setMode(int value);

    std::shared_ptr<CLoading> _loading;

private:
    std::shared_ptr<toolkit::MyImageEx> _bk;
    std::shared_ptr<toolkit::MyButtonEx> _btnOK;
};

} // namespace dialogs
