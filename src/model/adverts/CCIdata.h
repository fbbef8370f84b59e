#pragma once

// A content link. Its type id (see CADVMacro) and the type's three parameters decide where a tap leads.

#include "model/base/Forward.h"

#include <QString>

namespace model {

struct CCIdata {
    QString title{};
    QString url{};
    QString pic{};
    QString type_id{};
    QString type_f1{};
    QString type_f2{};
    QString type_f3{};

    // Sent with the click count; not saved.
    QString id{};

    void save(Writer& out) const;
    void load(Reader& in);
};

} // namespace model
