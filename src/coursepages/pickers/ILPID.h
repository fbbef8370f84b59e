#pragma once

// A page of a pager, known to the page transition by its id.

#include <QString>

namespace coursepages {

class ILPID {
public:
    virtual ~ILPID() = default;

    virtual QString id() const = 0;
};

} // namespace coursepages
