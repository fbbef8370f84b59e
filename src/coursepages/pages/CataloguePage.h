#pragma once

// The page of a free course, which the catalogues already hold.

#include "coursepages/pages/CoursePage.h"
#include "shell/navigation/Destinations.h"

namespace coursepages {

class CataloguePage : public CoursePage, public shell::CourseDestination {
protected:
    using CoursePage::CoursePage;

    // The reply changes the episodes; header and cells show the counts when they next draw.
    void requestPlayCounts(const QString& typeId);
};

} // namespace coursepages
