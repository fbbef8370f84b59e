#pragma once

// The download list of the older interface. It lives on as a section of the save file.

#include "model/legacy/CQBdata.h"

namespace model {

struct CDLCourse {
    CQBdata data{};
    double savetime = 0;
    bool visibleselect = false;
    bool selectdelete = false;
    bool editmode = false;
    bool delstate = false;

    void save(Writer& out) const;
    void load(Reader& in);
};

class CFavDLData {
public:
    static constexpr int TYPE_YBKC = 1;

    // False when that list has the item's id.
    bool addDLMMData(const CQBdata& item, double time);
    bool addDLVideoData(const CQBdata& item, double time);

    void removeData(const CQBdata& item);
    bool IsExistData(const QString& id) const;

    void save(Writer& out) const;
    void load(Reader& in);

    std::vector<CDLCourse> asounddata;
    std::vector<CDLCourse> aybdata;
};

} // namespace model
