#pragma once

// Asks where to share; the opener does the sharing. The close button gives the empty text.

#include "dialogs/base/CEffectDlg.h"

namespace dialogs {

class CShareBtnCtrl;

class CShareDlg : public CEffectDlg {
public:
    static constexpr const char* Moments = "wxcircle";
    static constexpr const char* Chat = "wechat";
    static constexpr const char* CopyLink = "copy";

    static void showDLG(platform::Container& parent, CloseHandler closeHandler = nullptr);

    const platform::PropertyTable& properties() const override;

private:
    void onStage() override;
    void onSelect(platform::Event& event);

    std::vector<std::shared_ptr<CShareBtnCtrl>> m_choices;
    std::shared_ptr<toolkit::MyImageEx> _wxcircle, _wechat, _copy;
    std::shared_ptr<toolkit::MyLabelEx> _txwxcircle, _txwx, _txcopy;
    std::shared_ptr<toolkit::MyButtonEx> _btnclose;
};

} // namespace dialogs
