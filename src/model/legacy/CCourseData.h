#pragma once

// A course of the older interface, with its product record, and the heading of a month of courses.

#include "model/legacy/CQBdata.h"

namespace model {

struct CYBTZData {
    QString id{};
    QString title{};
    QString description{};
    QString pic1{};
    QString pic2{};
    QString pic3{};
    QString pic4{};
    QString pic5{};
    QString url{};
    QString typeid_{};
    bool isnew = false;

    void pushdata(const CYBTZData& product) { *this = product; }
};

struct CCourseData {
    QString id{};
    QString title{};
    QString status{};
    CQBLYData sub_article{};
    CYBTZData sub_product{};
    QString desc{};

    // The product and the description are not stored.
    void save(Writer& out) const;
    void load(Reader& in);
};

struct MonthTitle {
    QString id{};
    QString title{};

    void save(Writer& out) const;
    void load(Reader& in);
};

} // namespace model
