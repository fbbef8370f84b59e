#pragma once

// The six small strategies that differ in little but the bars around their page.

#include "web/strategies/CBaseOperate.h"

namespace web {

// The title bar alone.
class CTitle : public CBaseOperate {
public:
    void dolayout() override;
};

class CIntroduce : public CTitle {};

// The tab bar alone.
class CStoreHome : public CBaseOperate {
public:
    void dolayout() override;
};

class COnlyBarFullView : public CStoreHome {};

// Both, with the cart in the title bar.
class CTitleAndBar : public CBaseOperate {
public:
    void dolayout() override;
    void doclean() override;

private:
    void openCart();
};

// The buy bar of a goods page.
class CBuyer : public CBaseOperate {
public:
    void dolayout() override;
    void doAPI(const QString& command) override;
    void doclean() override;
};

} // namespace web
