#pragma once

// The catalogue of family video courses (KC is "kecheng", course).

#include "model/catalogues/Catalogue.h"

namespace model {

class CKCFamilyData : public VideoCatalogue {
public:
    Groups<CGVideoData>& aqzly = groups;
};

} // namespace model
