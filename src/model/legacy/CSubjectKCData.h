#pragma once

// The subject tabs of the older interface. The header strips still read their names and new marks.

#include "model/adverts/CCIdata.h"
#include "model/base/CDataBase.h"
#include "model/parenting/CBtnData.h"

#include <vector>

namespace model {

// A content link with a text about it.
struct CSubjectArea : CCIdata {
    QString info{};

    void update(const CCIdata& link, const QString& information) { *this = {link, information}; }
    void save(Writer& out) const;
    void load(Reader& in);
};

// A subject tile.
struct CSubjectItemData {
    QString id{};
    QString name{};
    QString pic{};
    std::shared_ptr<CSubjectArea> area1{};
    std::shared_ptr<CSubjectArea> area2{};
    QString type_id{};

    // The copy shares the two areas.
    CSubjectItemData clone() const { return *this; }
};

struct CSubjectKCData : DirtyFlag {
    // The new marks stay.
    void clearData();

    // The new mark of a tab; false for a tab without an entry.
    bool isNew(int tab) const;
    void setNew(int tab, bool marked);

    void save(Writer& out) const;
    void load(Reader& in);

    bool bupdateDirty = false;
    std::vector<CBtnData> abtn;
    std::vector<CSubjectItemData> asubjectitem;
    std::vector<bool> aflag;
};

} // namespace model
