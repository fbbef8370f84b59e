#pragma once

// "onesound": the page of one album of the audio catalogue.

#include "coursepages/pages/CataloguePage.h"

namespace coursepages {

class SSKCSoundOne : public CataloguePage {
public:
    SSKCSoundOne();

    void settype_id(const QString& typeId, const QString& entryIndex) override;

private:
    std::shared_ptr<CourseHeader> makeHeader() override;
    void onPlay();

    model::SoundGroupPtr m_data;
};

} // namespace coursepages
