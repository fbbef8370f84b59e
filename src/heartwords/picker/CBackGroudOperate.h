#pragma once

// The background tab. A tag shows either its colours or its pictures, whichever comes first in it.

#include "heartwords/picker/TabOperate.h"

namespace heartwords {

class CBackGroudOperate : public TabOperate {
public:
    explicit CBackGroudOperate(CXinYuEditView& panel);

private:
    void showGroup(const Elements& group) override;
};

} // namespace heartwords
