#pragma once

// The header of an audio album. It bubbles "saux_uiClick" to have its episode played, since the page holds
// the album that becomes the play list.

#include "coursepages/headers/CourseHeader.h"

namespace coursepages {

class CTopSound : public CourseHeader {
public:
    CTopSound() : CourseHeader("tvsound") {}

    void doplay() override;

protected:
    QString shareColumn() const override;
};

} // namespace coursepages
