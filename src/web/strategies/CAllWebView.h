#pragma once

// The strategy of pages that draw the whole screen themselves.

#include "web/strategies/CBaseOperate.h"

namespace web {

class CAllWebView : public CBaseOperate {
public:
    void dolayout() override { placePage(0, 0); }
    void doAPI(const QString& command) override;

private:
    void share(const PageCommand& command);
};

} // namespace web
