#pragma once

// The first baby's head picture. A new one is uploaded, and the baby's profile names its file whatever the
// server answers.

#include "personal/photo/CPhotoBase.h"

namespace personal {

class CBabyPhoto : public CPhotoBase {
public:
    explicit CBabyPhoto(ImagePtr photo);

private:
    void photocomplete() override;
};

} // namespace personal
