#pragma once

// The picture that confirms that the daily points box was claimed.

#include "dialogs/promotions/BoxPictureDlg.h"

namespace dialogs {

class CAdCompleteDlg : public BoxPictureDlg {
public:
    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

private:
    void onStage() override;
};

} // namespace dialogs
