#pragma once

// The title bar of the web page screen, with the line that shows a load's progress and gives up on one that
// stalls. It raises "back1", "cart" and "share", which bubble.

#include "platform/display/Container.h"
#include "web/frame/IItem.h"

namespace platform {
class Quad;
}

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace web {

class CTopBar : public platform::Container, public IItem {
public:
    enum RightIcon { CartIcon, ShareIcon, NoIcon };

    CTopBar();

    int viewheight() const override;
    void create() override;

    // The load line goes on while the screen is hidden.
    void clean() override {}

    void doshow() override { setVisible(true); }
    void dohide() override;

    void setTitle(const QString& text);

    // The title and the background together.
    void hideTitle();
    void showTitle();

    void setrighticon(int kind = NoIcon);
    void enableshare();

    std::shared_ptr<toolkit::MyLabelEx> title;
    std::shared_ptr<toolkit::MyButtonEx> m_btnback;

    // Lies over the other arrow while a page loads.
    std::shared_ptr<toolkit::MyButtonEx> m_btnbackloading;
    std::shared_ptr<toolkit::MyButtonEx> m_btncart;
    std::shared_ptr<toolkit::MyButtonEx> m_btnshare;

private:
    std::shared_ptr<toolkit::MyButtonEx> addButton(const QString& texture, const QRectF& place,
                                                   double margin);

    void startLine();
    void onTick();
    void placeLine(double width);
    void fadeLine(int milliseconds);

    std::shared_ptr<toolkit::MyImageEx> m_background;
    std::shared_ptr<platform::Quad> m_line;

    // In percent of the width.
    double m_nprocess = 0;

    // Ticks spent at the ceiling.
    int m_failedcount = 0;
};

} // namespace web
