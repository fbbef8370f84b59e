#pragma once

// The first step of binding a phone in the 640-wide design: it takes the number.

#include "signin/input/FormScreen.h"

namespace personal {

class SSBindPhone : public signin::FormScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void onBack() override { bubble("back"); }
    void proceed();

    ButtonPtr _btngetpasswrod;
    InputPtr m_phone;
};

} // namespace personal
