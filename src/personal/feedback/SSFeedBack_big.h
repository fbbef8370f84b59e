#pragma once

// The feedback screen. It thanks the user and goes back. Its two problem-type switches are not sent.

#include "personal/feedback/FeedbackScreen.h"

namespace dialogs {
class CImageBtn;
}

namespace personal {

class SSFeedBack_big : public FeedbackScreen {
public:
    const platform::PropertyTable& properties() const override;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void submit();

    ImagePtr _imgbg, _imgonegrey, _imgonered, _imgtwogrey, _imgtwored;
    LabelPtr _txsubmit;
    std::shared_ptr<dialogs::CImageBtn> m_firstType, m_secondType;
};

} // namespace personal
