#pragma once

// The sheet that asks where a photo should come from. Cancelling gives no result.

#include "dialogs/sheets/PickerSheet.h"

namespace dialogs {

class CPhotomenudlg : public PickerSheet {
public:
    static constexpr const char* Camera = "camera";
    static constexpr const char* Album = "cameraroll";

    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    CPhotomenudlg();
    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;

    std::shared_ptr<platform::Quad> m_bkgrey;
    std::shared_ptr<toolkit::MyButtonEx> _btnphotograph, _btnAlbum, _btnCancel;
};

} // namespace dialogs
