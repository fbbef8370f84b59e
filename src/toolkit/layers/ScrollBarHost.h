#pragma once

// What MControl7 and MControl have in common: a content container, children stacked by rank, and up to two
// scroll bars whose values move by tweens and which fade in while they move and out after a pause. Operations
// on a bar that does not exist do nothing. Times are seconds.

#include "platform/kit/ScrollBar.h"
#include "toolkit/layers/MControlFeasEx.h"

#include <array>

namespace toolkit {

class ScrollBarHost : public MControlFeasEx {
public:
    using ScrollBarPtr = std::shared_ptr<platform::ScrollBar>;
    using ScrollBarFactory = std::function<ScrollBarPtr()>;

    static constexpr int SBAR_TYPE_VERT = 0;
    static constexpr int SBAR_TYPE_HORZ = 1;
    static constexpr int SBAR_POLICY_AUTO = 0;
    static constexpr int SBAR_POLICY_ON = 1;

    static constexpr int UIZORDER_BKG = 0;
    static constexpr int UIZORDER_CONTAINER = 50;
    static constexpr int UIZORDER_LOADING = 999;

    static constexpr const char* INVALIDATION_FLAG_MYBACKGROUND = "mybkg";
    static constexpr const char* INVALIDATION_FLAG_MYSCROLLBARS_VISIBLE = "mysbarvisible";
    static constexpr const char* INVALIDATION_FLAG_MYTITLESIZE = "mytitlesize";

    static ScrollBarPtr defaultVertScrollBarFactory();
    static ScrollBarPtr defaultHorzScrollBarFactory();

    const ScrollBarFactory& vertScrollBarFactory() const { return m_bars[SBAR_TYPE_VERT].factory; }
    const ScrollBarFactory& horizontalScrollBarFactory() const { return m_bars[SBAR_TYPE_HORZ].factory; }
    void setVertScrollBarFactory(ScrollBarFactory factory);
    void setHorzScrollBarFactory(ScrollBarFactory factory);

    // Makes or disposes a bar. False for an unknown type, and after dispose().
    bool sbarEnable(int type, bool enable, int policy);
    bool sbarIsEnabled(int type) const { return bar(type) != nullptr; }
    void sbarSetRange(int type, double minimum, double maximum);
    void sbarSetStepValue(int type, double step);
    void sbarSetPageValue(int type, double page);

    // Tweens the value, even out of range; with `durRollBack` it then returns to the end that it crossed.
    // `autoFix` takes the value as running over the range less one page. `trgEvt` concerns a CScrollBar only.
    void sbarSetPosition(int type, double value, double duration = 0.3, bool autoFix = false,
                         double durRollBack = NoValue, bool trgEvt = false);

    // Stops the bar's tween and sets the value at once.
    void sbarMovePosition(int type, double value);

    double sbarGetPosition(int type) const;
    double sbarVertPosition() const { return sbarGetPosition(SBAR_TYPE_VERT); }
    double sbarHorzPosition() const { return sbarGetPosition(SBAR_TYPE_HORZ); }

    void reZorderChildren();
    void draw() override;

    // Disposes the bars.
    void clean() override;
    void dispose() override;

protected:
    ScrollBarHost(const QString& name, bool childrenClickable, bool clickable);

    void initialize() override;

    virtual int getChildLayoutZorder(const platform::DisplayObject& child) const = 0;
    virtual void layoutBackground() = 0;
    virtual void layoutContainer();
    virtual void layoutScrollBars();
    virtual void layoutCloseButton() {}

    // Where the container and the vertical bar begin.
    virtual double contentTop() const { return 0; }

    virtual void onVertScrollChanged() {}
    virtual void onHorzScrollChanged() {}
    virtual void onClose() {}
    virtual void onDragTitle(const QString& phase, double dx, double dy, const QRectF& rcRaw);

    virtual void disposeVertScrollBar() { disposeBar(SBAR_TYPE_VERT); }
    virtual void disposeHorzScrollBar() { disposeBar(SBAR_TYPE_HORZ); }
    void cleanVertScrollBarDisplayTween() { stopFade(SBAR_TYPE_VERT); }
    void cleanHorzScrollBarDisplayTween() { stopFade(SBAR_TYPE_HORZ); }
    void cleanVertScrollBarAnimateTween() { stopMotion(SBAR_TYPE_VERT); }
    void cleanHorzScrollBarAnimateTween() { stopMotion(SBAR_TYPE_HORZ); }

    void sbarSetVisible(int type, bool show);
    void sbarTweenComplete();

    // Takes a child out, disposes it and forgets it.
    template <class T>
    void discard(std::shared_ptr<T>& child) {
        if (const auto object = std::exchange(child, nullptr))
            object->removeFromParent(true);
    }

    std::shared_ptr<MControlFeasEx> _container;
    ScrollBarPtr _vertScrollBar;
    ScrollBarPtr _horzScrollBar;

private:
    enum class Fade { Unknown, Showing, Hiding };

    struct BarState {
        ScrollBarFactory factory;
        int policy = SBAR_POLICY_AUTO;
        Fade fade = Fade::Unknown;
        std::shared_ptr<MyTween> fadeTween;
        std::shared_ptr<MyTween> motion;
    };

    ScrollBarPtr bar(int type) const;
    void makeBar(int type);
    void disposeBar(int type);
    void stopFade(int type);
    void stopMotion(int type);
    double prepareMotion(int type, double value, bool changeEvents);

    std::array<BarState, 2> m_bars;
};

} // namespace toolkit
