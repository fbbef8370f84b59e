#pragma once

// The screen that changes the user's nickname ("nichen").

#include "personal/common/PersonalScreen.h"

namespace personal {

class SSModifyNiChen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void save();

    ButtonPtr _btnback, _btnmodify;
    InputPtr m_input;
};

} // namespace personal
