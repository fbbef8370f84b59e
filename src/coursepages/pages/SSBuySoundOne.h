#pragma once

// "onesoundbuy": the page of one paid audio course.

#include "coursepages/pages/PaidPage.h"

namespace coursepages {

class SSBuySoundOne : public PaidPage {
public:
    SSBuySoundOne();

    void setdata(const QString& pid, const QString& tid) override;

private:
    std::shared_ptr<CourseHeader> makeHeader() override;
    void openPicker() override;

    model::SoundGroupPtr m_data;
};

} // namespace coursepages
