/*
 * A reader opened with a flag for the document, which it reads when it reaches the stage.
 */
#pragma once

// Shows the user agreement or the privacy policy.

#include "dialogs/consent/TextFileDlg.h"

namespace dialogs {

class CLicenseContentDlg : public TextFileDlg {
public:
    // Names for the two values of the flag, so that a call shows which document it opens.
    static constexpr bool TYPE_USERLINCESE = true;
    static constexpr bool TYPE_PRIVATELINCESE = false;

    static void showDLG(platform::Container& parent, bool type, CloseHandler closeHandler = nullptr);

    explicit CLicenseContentDlg(bool type) : m_type(type) {}
    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;

    // Set at construction, because onStage chooses the file by it.
    bool m_type;
    std::shared_ptr<toolkit::MyButtonEx> _btncancel;
};

} // namespace dialogs
