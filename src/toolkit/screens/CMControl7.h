#pragma once

// The base of every screen. It scrolls the content container under the finger, builds only the views near the
// viewport, and carries the page background, the back-to-top control, the pull-down animation, the tab bar
// and the way back. A screen is made once and shown many times:
//
//     void Albums::initialize() {                  // before the first show
//         CMControl7::initialize();
//         createTopSP();
//     }
//     void Albums::addedToStageHandler() {         // every show
//         CMControl7::addedToStageHandler();
//         enableScrolling();
//         for (...) {
//             m_rows.push_back(RowPool::instance().getKuang());
//             addView(m_rows.back(), rectangle);
//         }
//         setContentHeight(bottomOfLastRow);
//         restoreScrollPosition();
//     }
//     void Albums::removedFromStageHandler() {     // every hide
//         releaseScrolling();
//         removeAllViews();
//         RowPool::instance().recycle(m_rows);
//         CMControl7::removedFromStageHandler();
//     }
//     void Albums::draw() {                        // after invalidate(FlagSkin)
//         CMControl7::draw();
//         ...
//         placeScrollBar();
//     }
//
// The scroll value, the extent and the views' rectangles are in live design units.

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "toolkit/layers/MControl7.h"

namespace baselib {
class TouchSlideAux;
}

namespace shell {
class CBottomBar;
}

namespace toolkit {

class CTopMovie1;
class CTopSP;
class UScreen;

class CMControl7 : public MControl7 {
public:
    // The vertical travel, in stage pixels, beyond which a touch is a drag.
    static constexpr double sVertDragThreshold = 30;

    explicit CMControl7(const QString& name = {}, bool childrenClickable = true, bool clickable = false);
    ~CMControl7() override;

    // The screen to go back to, and the screens that are never recorded as that.
    const QString& backid() const { return m_backid; }
    void setBackid(const QString& id) { m_backid = id; }
    const QStringList& filterbackid() const { return _filterbackid; }

    // Whether the screen is shown.
    bool isActivity() const { return bActivity; }
    bool haspanelview() const { return _panelLayer->numChildren() > 0; }
    const std::shared_ptr<shell::CBottomBar>& bottombar() const { return m_BottomBar; }

    // Where the pull-down animation stands, below the status bar.
    void setloady(int nvalue) { m_loadyingy = nvalue; }

    // The scroll value, in whole units; 0 without a bar.
    int getverScrollBar() const;
    void setvertScrollBar(int val);

    // The same, after stopping a running fling.
    void onComplete2(int val);

    // Releases a view and drops it from the list; it stays where it is in the display tree.
    void removeView(const std::shared_ptr<UScreen>& ob);

    virtual void onTouch(platform::TouchEvent& event);

    void draw() override;
    platform::DisplayObject* hitTest(const QPointF& point) override;

    // The event that the screen raises when the user leaves it; "back" when empty.
    QString backrecode;

    // No scrolling above the top, and so no pull-down.
    bool bToplimit = false;

    // Showing the screen, and going back to the top, bring the tab bar out.
    bool bBarfeature = true;

    // Views that the position counter leaves out, such as headers.
    int topNumoffset = 0;

    const std::shared_ptr<platform::Quad> m_bkquad;

    // The status-bar mask; null until createSystemMask().
    std::shared_ptr<platform::Quad> m_quad;

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    // Optional parts, made in initialize().
    void createSystemMask();
    void createTopSP();
    void createBottomBar(int nindex);

    // Builds a layout file, binds its controls to this screen (toolkit/layoutbuilder/Layout.h) and puts it at
    // the bottom of `parent`, by default the main layer. It replaces the previous one.
    void showLayout(const QString& name, const platform::ContainerPtr& parent = nullptr);
    void releaseLayout() { discard(m_layout); }

    // Installs the thin scroll bar, at the top, and starts listening to drags.
    void enableScrolling();

    // How far the content scrolls; a negative extent locks it. Also updates the viewport.
    void setScrollExtent(double extent);

    // The extent at which content that ends at `bottom` can be scrolled fully into view, on any stage.
    void setContentHeight(double bottom);

    // Remembers the scroll value and disposes the bar.
    void releaseScrolling();

    // Returns to the remembered value, as far as the extent allows.
    void restoreScrollPosition();

    // Puts the bar, at half width, along the right edge: from `top` below the status bar to `bottom` above
    // the lower edge, in base units.
    void placeScrollBar(double top = 91, double bottom = 0);

    // Lists a view below the others and adds it to `parent`, by default the content container.
    void addView(const std::shared_ptr<UScreen>& view, const QRectF& rectangle,
                 const platform::ContainerPtr& parent = nullptr);

    // Releases every view, takes it off the display and empties the list.
    void removeAllViews();

    // The total that the position counter shows.
    void setTotalCount(int count);

    // Raises the back event.
    void raiseBack();

    // Moves the content to the scroll value, builds the views near the viewport and releases the others.
    void onVertScrollChanged() override;
    // For a view that is far from the viewport, and is hidden next.
    virtual void releaseView(UScreen& view);

    // The content has been taken back to the top.
    virtual void onComplete1();

    // Both hold the value within the overscroll; one goes there at once, the other glides. With `roback` the
    // glide returns into range and ends the drag a second after it began.
    virtual void moveSbarPos(double value);
    virtual void setSBarPos(double value, bool roback = false, double duration = 0.3);

    void disposeVertScrollBar() override;
    static ScrollBarPtr myVertScrollBarFactory();

    QStringList _filterbackid;

    // In content order, top to bottom.
    std::vector<std::shared_ptr<UScreen>> m_arIView;

    platform::ContainerPtr m_layout;
    std::shared_ptr<CTopSP> m_TopSP;
    std::shared_ptr<shell::CBottomBar> m_BottomBar;

    // Slots for a screen's title bar.
    int _backgroundTitleHeight = 0;
    platform::DisplayObjectPtr _backgroundTitle;
    platform::DisplayObjectPtr _titleDso;

    // The scroll value that is kept while the screen is hidden.
    int m_savedScroll = 0;

private:
    enum class DragState { Idle, Dragging, Released };

    struct Finger {
        int id;
        QPointF origin;
    };

    void beginTouch(const platform::Touch& touch);
    void beginDrag(const platform::Touch& touch);
    void followFinger(const QPointF& point);
    void endTouch(const QPointF& point);
    double flingTarget(double travel);
    double withinOverscroll(double value) const;
    void endDrag();
    void forgetTouch();
    void cancelGesture();

    void pullDown();
    void doTopMovie();
    void returnFromPull();
    void tweenPull(double value, int milliseconds, int delay, void (CMControl7::*next)());
    void placePullAnimation();
    void hidePullAnimation();

    void onToTop();
    void showBottomBar();
    void updateViews(const QRectF& viewport);

    QString m_backid;
    bool bActivity = false;
    std::shared_ptr<CTopMovie1> m_loading;
    int m_loadyingy = 110;
    bool m_pulling = false;
    std::optional<Finger> m_finger;
    DragState m_state = DragState::Idle;
    qint64 m_dragStart = 0;
    std::unique_ptr<baselib::TouchSlideAux> _dragAux;
};

} // namespace toolkit
