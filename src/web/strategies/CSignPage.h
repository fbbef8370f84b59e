#pragma once

// The strategy of the daily sign-in page, when a resident page goes there itself. It has the whole stage.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CSignPage : public ResidentOperate {
public:
    explicit CSignPage(CStaticWBCtrl& controller);

    void dolayout() override;

private:
    void answer(const QString& key, const PageCommand& command) override;
};

} // namespace web
