#pragma once

// What the course home, the album list and the news square share: a page that scrolls between a top bar and
// the tab bar, follows a model, and insists on an update when the application is out of date.

#include "toolkit/screens/CMControl7.h"

namespace coursehome {

class ContentScreen : public toolkit::CMControl7 {
public:
    // Runs after every reply that fills a model.
    virtual void update() = 0;

    void draw() override;

protected:
    // `tab` is the screen's tab in the bottom bar.
    ContentScreen(const QString& name, int tab);

    void initialize() override;

    // A band of the content, from base units into the live units of a view's rectangle.
    static QRectF band(double top, double height);

    // Lets content that ends at `bottom`, in base units, scroll clear of the tab bar and its music strip.
    void setContentBottom(double bottom);

    static void demandUpdateIfOutdated();

private:
    int m_tab;
};

} // namespace coursehome
