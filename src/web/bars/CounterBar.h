#pragma once

// The bars under an article and under a community post: a plain count, a toggle and a comment button. The
// events, "commit" and the toggle's own, do not bubble. A state is "0" for unselected and any other text for
// selected; an empty one changes nothing.

#include "web/bars/SlidingBar.h"

namespace toolkit {
class MyLabelEx;
}

namespace web {

class CEPNButton;

class CounterBar : public SlidingBar {
public:
    static constexpr const char* Comment = "commit";

    // Empties the counts, which makes the buttons inactive.
    void create() override;

    void setstate(const QString& like, const QString& favourite);
    void setdata(const QString& likes, const QString& comments, const QString& favourites);

    const char* toggleEvent() const { return m_toggled == Toggled::Like ? "dolike" : "dofav"; }

protected:
    enum class Toggled { Like, Favourite };

    // `top` is that of the contents.
    CounterBar(Toggled toggled, double height, double top);

private:
    void onToggle();

    Toggled m_toggled;
    std::shared_ptr<toolkit::MyLabelEx> m_plainCount;
    std::shared_ptr<CEPNButton> m_toggle;
    std::shared_ptr<CEPNButton> m_comment;
};

class CBBarWithComment : public CounterBar {
public:
    CBBarWithComment() : CounterBar(Toggled::Favourite, CommentBarHeight, 24) {}
};

class CBBarEWithComment : public CounterBar {
public:
    CBBarEWithComment() : CounterBar(Toggled::Like, 100, 38) {}
};

} // namespace web
