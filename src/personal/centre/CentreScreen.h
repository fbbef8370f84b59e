#pragma once

// What the user's and the guest's personal centre share: the tab bar, the header's controls, the service rows
// and sharing the application.

#include "personal/common/PersonalScreen.h"

namespace personal {

class CentreScreen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;

    // Builds the layout, and sends what every visit sends.
    void showCentre(const QString& layoutName, const platform::ContainerPtr& parent);

    // The touch areas of the rows that reach the official account, the customer service and the telephone.
    void wireServiceRows(double leftMargin, double rightMargin);
    void wireTextRow(const LabelPtr& row, double rightMargin);

    void offerOfficialAccount();
    void offerSharing();

    ButtonPtr _btnEmail, _btnSetting, _btngzh, _btncustomer, _btnphone, _btnorder, _btnfavorite, _btndownload;
    ImagePtr _imgbaby, _imgMoney;
    LabelPtr _txbaby, _txMoney, _txquan, _txpoints, _txnummoney, _txshare, _txfeedback, _txweixin, _txwx;
};

} // namespace personal
