#pragma once

// The enterprise zone's phone check: joins the community with another phone, verified by an SMS code.

#include "signin/input/FormScreen.h"
#include "signin/input/ResendCountdown.h"

namespace toolkit {
class MyLabelEx;
}

namespace personal {

class SSEnterpriseCheck : public signin::FormScreen {
public:
    const platform::PropertyTable& properties() const override;

    // The enterprise number that was typed on the entry screen.
    QString strenterprisename;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void onBack() override { bubble("back"); }

    bool checkPhone();
    void requestCode();
    void confirm();
    void onReply(int error, const QString& message);

    ButtonPtr _btnconfirm, _btncheck;
    std::shared_ptr<toolkit::MyLabelEx> _txmsg;
    signin::NativeEntry* m_phone = nullptr;
    signin::NativeEntry* m_code = nullptr;
    signin::ResendCountdown m_countdown{99, 0x595757};
};

} // namespace personal
