#pragma once

// The header of a video course. It hands its episode to the video player itself.

#include "coursepages/headers/CourseHeader.h"

namespace coursepages {

class CTopVideo : public CourseHeader {
public:
    CTopVideo() : CourseHeader("tvvideo") {}

    void doplay() override;
};

} // namespace coursepages
