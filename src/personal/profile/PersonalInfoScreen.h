#pragma once

// The personal information screen in either design: head picture, id, nickname, phone, bindings and
// addresses.

#include "personal/common/PersonalScreen.h"

namespace personal {

class PersonalInfoScreen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    // How far a row's label reaches along its row.
    static constexpr double RowReach = 439;

    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    static bool hasPhone();

    LabelPtr _txreward;

private:
    void showUser();
    void openAddresses();

    ButtonPtr _btnback, _btnnichen, _btnphone, _btnaddress;
    ImagePtr _imgphoto, _imgmask, _imgphone, _imgsina, _imgwx;
    LabelPtr _txid, _txnichen, _txaddress;
    std::shared_ptr<CPhotoBase> m_photo;
};

} // namespace personal
