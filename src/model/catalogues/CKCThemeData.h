#pragma once

// The catalogue of themed video courses.

#include "model/catalogues/Catalogue.h"

namespace model {

class CKCThemeData : public VideoCatalogue {
public:
    Groups<CGVideoData>& atheme = groups;
};

} // namespace model
