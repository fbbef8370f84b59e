#pragma once

// The strategy of the older home page, which a page reaches only by going there itself.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CHomePage : public ResidentOperate {
public:
    explicit CHomePage(CStaticWBCtrl& controller);

    void dolayout() override;

private:
    void answer(const QString& key, const PageCommand& command) override;
};

} // namespace web
