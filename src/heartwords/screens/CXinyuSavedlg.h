#pragma once

// Asks whether to save the card to the photo album. The card stays in view behind it. The result is Save or
// the empty text.

#include "dialogs/base/CEffectDlg.h"

namespace heartwords {

class CXinyuSavedlg : public dialogs::CEffectDlg {
public:
    static constexpr const char* Save = "save";

    static std::shared_ptr<CXinyuSavedlg> showDLG(platform::Container& parent, CloseHandler closeHandler);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;

    std::shared_ptr<toolkit::MyButtonEx> _btnback;
    std::shared_ptr<toolkit::MyButtonEx> _btnsave;
};

} // namespace heartwords
