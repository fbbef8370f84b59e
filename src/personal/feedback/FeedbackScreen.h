#pragma once

// The feedback form in either design: a message, and a mobile number or an e-mail address to answer to.

#include "personal/common/PersonalScreen.h"

namespace personal {

class FeedbackScreen : public PersonalScreen {
public:
    const platform::PropertyTable& properties() const override;

protected:
    void initialize() override;
    void addedToStageHandler() override;

    // Tells the user of the first thing that is wrong.
    bool checkForm();
    void send(Action onAccepted);
    void emptyForm();

    ButtonPtr _btnback;
    InputPtr m_message, m_contact;
};

} // namespace personal
