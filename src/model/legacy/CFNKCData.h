#pragma once

// The older catalogue of age-group courses (FN is "fenling", by age), in five lists.

#include "model/legacy/CourseCategories.h"

namespace model {

class CFNKCData : public CourseCategories {
public:
    // The play list of the episode's course, starting at that episode and preferring downloaded files. The
    // play is counted. "[]" for an unknown id.
    QString getcontextbyid(const QString& id);

    Courses& a1 = createData();
    Courses& a2 = createData();
    Courses& a3 = createData();
    Courses& a4 = createData();
    Courses& a5 = createData();
};

} // namespace model
