#pragma once

// The daily points box. A tap on its picture claims the points; without an answer it stays open.

#include "dialogs/promotions/BoxPictureDlg.h"

namespace platform {
class TouchEvent;
}

namespace dialogs {

class CAdvperdayDlg : public BoxPictureDlg {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

private:
    void onStage() override;
    void onPictureTouch(platform::TouchEvent& event);
    void onAnswer(bool claimed);

    // A second claim while one is on its way would be refused, and as the newer one it would be the answer.
    bool m_claiming = false;
};

} // namespace dialogs
