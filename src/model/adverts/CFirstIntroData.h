#pragma once

// The opening adverts; the start screen shows the first.

#include "model/adverts/CCIdata.h"
#include "model/base/CDataBase.h"

#include <vector>

namespace model {

struct CFirstIntroData : DirtyFlag {
    void pushdata(CCIdata link);

    // Clears the whole picture cache when two adverts resolve to one stored file.
    void checkdata() const;

    void save(Writer& out) const;
    void load(Reader& in);

    std::vector<CCIdata> aIntro;
};

} // namespace model
