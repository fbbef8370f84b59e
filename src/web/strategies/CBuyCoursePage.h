#pragma once

// The strategy of the list of bought courses, which has the whole stage.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CBuyCoursePage : public ResidentOperate {
public:
    explicit CBuyCoursePage(CStaticWBCtrl& controller);

    void dolayout() override;
};

} // namespace web
