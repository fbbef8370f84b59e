#pragma once

// The bar under a page of goods. Its two captions bubble "shopcat" and "buy".

#include "legacy/common/Parts.h"

namespace legacy {

class CStoreCtrl : public platform::Container {
public:
    static constexpr double Height = 98;

    CStoreCtrl();

    void doShow();
    void doHide();

private:
    void addCaption(const QString& caption, double x, const char* event);
};

} // namespace legacy
