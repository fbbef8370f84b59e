/*
 * Makes a control movable by chains of tweens and lets two switches decide whether a touch can hit
 * its children, its own rectangle or both. The move operations record their goal in m_move, which
 * the moveTgt getters read and moveClear empties. The end of a chain, clean() and dispose() all go
 * through moveClear, so no targets outlast them.
 */
#pragma once

// The toolkit's base control, and a plain sub-container inside screens. It adds a drag flag, switches for hit
// testing, and chains of move tweens that end by raising "saux_objectMoved".

#include "baselib/core/ICanClean.h"
#include "baselib/core/ICanDispose.h"
#include "platform/kit/Control.h"
#include "toolkit/layers/ICanMove.h"

#include <limits>

namespace toolkit {

class MControlFeasEx : public platform::Control,
                       public baselib::ICanClean,
                       public baselib::ICanDispose,
                       public ICanMove {
public:
    // Marks a missing target. NaN is not equal even to itself, so test for it with std::isnan and
    // not with ==.
    static constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

    // With `clickable` the control itself is hit anywhere inside its own rectangle.
    explicit MControlFeasEx(const QString& name = {}, bool childrenClickable = true, bool clickable = false);

    // Ends the running move without completing it and drops the Resize and OBJ_MOVED listeners.
    // Children and parent stay.
    void clean() override;
    // Calls the virtual clean() first, so a subclass's clean() runs while the control still has
    // its parent and children.
    void dispose() override;
    bool disposed() const override { return _disposed; }

    // Set by a scrolling owner for as long as a touch must not count as a tap.
    bool mDraging() const { return _draging; }
    void setMDraging(bool dragging) { _draging = dragging; }

    // The size after scaling: a width of 100 at scale 1.5 gives 150. Rotation is not counted.
    double widthScaled() const { return width() * scaleX(); }
    double heightScaled() const { return height() * scaleY(); }

    std::shared_ptr<MyTween> moveTo(double duration, double toX, double toY, double toAlpha = 1,
                                    bool toVisible = true, const QString& transition = "easeOut",
                                    bool force = false) override;
    // `hiding` marks the move as hiding even if the control ends visible, for instance when the
    // caller adds a fade of its own.
    std::shared_ptr<MyTween> moveCustom(double duration, bool reset = false, bool toVisible = true,
                                        const QString& transition = "easeOut", bool hiding = false) override;
    std::shared_ptr<MyTween> moveNext(double duration, double delay, bool toVisible = true,
                                      const QString& transition = "easeOut") override;
    std::shared_ptr<MyTween> moveNextTo(double duration, double delay, double toX, double toY,
                                        double toAlpha = 1, bool toVisible = true,
                                        const QString& transition = "easeOut") override;
    void moveClear() override;

    bool moveIsMoving() const override { return m_move.moving; }
    bool moveIsHiding() const override { return m_move.hiding; }
    double moveTgtX() const override { return m_move.x; }
    double moveTgtY() const override { return m_move.y; }
    double moveTgtAlpha() const override { return m_move.alpha; }
    void setMoveTgtX(double x) override;
    void setMoveTgtY(double y) override;
    void setMoveTgtAlpha(double alpha) override;
    double moveTgtXX() const override;
    double moveTgtYY() const override;
    double moveTgtAlphaEx() const override;
    bool moveTgtVisible() const override { return m_move.moving ? m_move.visible : visible(); }
    void setMoveTgtVisible(bool visible) override;

    platform::DisplayObject* hitTest(const QPointF& point) override;

protected:
    // Runs when the last step ends. An override must call this version, or the final visibility is
    // not applied, the move still counts as running and OBJ_MOVED is not raised.
    virtual void moveComplete();

private:
    // A default Move stands for no move at all, which is how moveClear resets it.
    struct Move {
        bool moving = false;
        bool hiding = false;
        bool visible = false;
        double x = NoValue;
        double y = NoValue;
        double alpha = NoValue;
    };

    // Fills in what the caller left out and changes nothing in the control.
    Move resolveMove(double toX, double toY, double toAlpha, bool toVisible) const;
    void restartMove(double seconds, const QString& transition);
    void beginMove(const Move& move);

    bool _hitableChildren;
    bool _hitable;
    bool _draging = false;
    // Set at the very end of dispose(), so it is still false while clean() runs.
    bool _disposed = false;
    // The head of the chain, kept between moves. A non-null pointer therefore does not mean that a
    // move is running; m_move.moving tells that.
    std::shared_ptr<MyTween> _tweenMove;
    // The goal of the whole chain, not of the step that is playing.
    Move m_move;
};

} // namespace toolkit
