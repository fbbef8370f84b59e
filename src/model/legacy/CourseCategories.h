#pragma once

// What the older catalogues share: one list of courses for each of a few fixed categories.

#include "model/legacy/CCourseData.h"

#include <deque>

namespace model {

class CourseCategories : public DirtyFlag {
public:
    using Courses = std::vector<CCourseData>;

    CourseCategories() = default;
    CourseCategories(const CourseCategories&) = delete;
    CourseCategories& operator=(const CourseCategories&) = delete;

    // Ignored for a category without a list.
    void pushdata(int index, CCourseData course);

    // Copies the record's counters and like flag to the first episode with its id.
    void updatesynchronize(const CQBdata& record);

    std::deque<Courses> all;

protected:
    Courses& createData() { return all.emplace_back(); }
    void clearData() { all.clear(); }

    // The episodes of the first course that holds the id, starting at that one and wrapping round.
    std::vector<CQBdata> episodesFrom(const QString& id);

    // The JSON text that the video player takes.
    static QString playList(const std::vector<CQBdata>& episodes);

private:
    struct Place {
        std::vector<CQBdata>* episodes = nullptr;
        std::vector<CQBdata>::iterator episode{};
    };

    Place find(const QString& id);
};

} // namespace model
