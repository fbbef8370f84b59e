#pragma once

// A bar that slides in at the bottom edge of the web page screen, whatever the stage's height. It starts
// hidden. Heights are in base units.

#include "platform/display/Container.h"
#include "web/frame/IItem.h"

namespace web {

class SlidingBar : public platform::Container, public IItem {
public:
    int viewheight() const override { return stagePixels(m_height); }
    void create() override {}
    void clean() override { dohide(); }
    void doshow() override;
    void dohide() override;

protected:
    // The height of the counter bars, which the editor and the delete bar must cover.
    static constexpr double CommentBarHeight = 101;

    explicit SlidingBar(double height);

    void addRectangle(const QRectF& place, quint32 color);

    // The grey ground with its top line.
    void addGround();

private:
    double m_height;
};

} // namespace web
