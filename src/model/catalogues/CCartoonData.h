#pragma once

// The catalogue of cartoon series.

#include "model/catalogues/Catalogue.h"

namespace model {

class CCartoonData : public VideoCatalogue {
public:
    Groups<CGVideoData>& acartoon = groups;
};

} // namespace model
