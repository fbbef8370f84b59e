#pragma once

// A button of a top bar.

#include "model/base/Forward.h"

#include <QString>

namespace model {

struct CBtnData {
    QString pic{};
    QString type_id{};
    QString name{};

    static bool storable(const CBtnData& button);
    void save(Writer& out) const;
    void load(Reader& in);
};

} // namespace model
