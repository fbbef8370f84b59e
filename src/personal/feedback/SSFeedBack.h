#pragma once

// The feedback screen in the 640-wide design. It waits for the reply, and stays.

#include "personal/feedback/FeedbackScreen.h"

namespace personal {

class SSFeedBack : public FeedbackScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;
    void submit();

    ButtonPtr _btnok;
};

} // namespace personal
