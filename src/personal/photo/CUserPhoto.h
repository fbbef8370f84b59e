#pragma once

// The parent's head picture. A new one is uploaded, and the user record names its file whatever the server
// answers.

#include "personal/photo/CPhotoBase.h"

namespace personal {

class CUserPhoto : public CPhotoBase {
public:
    explicit CUserPhoto(ImagePtr photo);

private:
    void photocomplete() override;
    void showPrompt(const QString& prompt);
};

} // namespace personal
