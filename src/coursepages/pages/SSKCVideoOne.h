#pragma once

// "onevideo": the page of one course of the family, theme or cartoon catalogue.

#include "coursepages/pages/CataloguePage.h"

namespace coursepages {

class SSKCVideoOne : public CataloguePage {
public:
    SSKCVideoOne();

    void settype_id(const QString& typeId, const QString& entryIndex) override;

private:
    std::shared_ptr<CourseHeader> makeHeader() override;
    void openPicker() override;

    model::VideoGroupPtr m_data;
};

} // namespace coursepages
