#pragma once

// "onevideobuy": the page of one paid video course.

#include "coursepages/pages/PaidPage.h"

namespace coursepages {

class SSBuyVideoOne : public PaidPage {
public:
    SSBuyVideoOne();

    void setdata(const QString& pid, const QString& tid) override;

private:
    std::shared_ptr<CourseHeader> makeHeader() override;
    void openPicker() override;

    model::VideoGroupPtr m_data;
};

} // namespace coursepages
