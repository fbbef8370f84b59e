#pragma once

// The bar under a goods page. A tap on either caption raises its event, which bubbles. Showing and hiding the
// bar complete every tween and delayed call of the application.

#include "web/bars/SlidingBar.h"

namespace web {

class CBBarWithBuy : public SlidingBar {
public:
    static constexpr const char* AddToCart = "shopcat";
    static constexpr const char* Buy = "buy";

    CBBarWithBuy();

    void clean() override { SlidingBar::dohide(); }
    void doshow() override;
    void dohide() override;

private:
    void addCaption(const QString& text, double x, const char* event);
};

} // namespace web
