#pragma once

// A node of the display tree. Always make one with std::make_shared (or Container::add): its parent and the
// dispatch in progress share its ownership. Colours throughout the layer are 0xRRGGBB.

#include "platform/core/EventDispatcher.h"
#include "platform/display/Mask.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <optional>

class QPainter;

namespace platform {

class Container;
class Stage;

struct Shadow {
    double distance = 4;
    double angle = 0.785;
    quint32 color = 0x000000;
    double alpha = 0.5;
    double blur = 1;
};

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Setters ignore a value that is not finite.
    virtual double x() const { return m_x; }
    virtual double y() const { return m_y; }
    virtual void setX(double x);
    virtual void setY(double y);
    void setPosition(double x, double y);

    // By default these read the bounds in the parent and write the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    double pivotX() const { return m_pivotX; }
    double pivotY() const { return m_pivotY; }
    void setPivotX(double x);
    void setPivotY(double y);
    void centerPivot();

    // Radians, clockwise.
    double rotation() const { return m_rotation; }
    void setRotation(double radians);

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    virtual bool visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }

    const std::shared_ptr<Mask>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<Mask> mask);
    const QSizeF& blur() const { return m_blur; }
    void setBlur(double horizontal, double vertical);
    const std::optional<Shadow>& shadow() const { return m_shadow; }
    void setShadow(const std::optional<Shadow>& shadow);

    Container* parent() const { return m_parent; }

    // Null off the stage. It is still set while Event::RemovedFromStage is heard.
    Stage* stage() const;
    void removeFromParent(bool dispose = false);

    // From this object's space into its parent's, and into any other; null stands for the stage.
    QTransform transform() const;
    QTransform transformTo(const DisplayObject* space) const;
    QPointF localToGlobal(const QPointF& point) const;
    QPointF globalToLocal(const QPointF& point) const;

    // The bounds in its own space, in its parent's, and in any other; null stands for the stage.
    virtual QRectF localBounds() const = 0;
    QRectF bounds() const;
    QRectF boundsIn(const DisplayObject* space) const;

    // The frontmost object that a touch at a point of this object's space lands on, or null.
    virtual DisplayObject* hitTest(const QPointF& point);

    // What every hit test asks first: visible, touchable and not masked out at that point.
    bool acceptsTouchAt(const QPointF& point) const;

    // Draws a region of this object's own space (by default its bounds), on the stage or not.
    QImage drawToBitmap(double scale = 1, const std::optional<QRectF>& region = {}) const;

    // Releases resources and listeners. It may be repeated, and it neither frees nor removes the object.
    virtual void dispose();

    const PropertyTable& properties() const override;

    static int liveCount();

protected:
    // Draws the object's own content, in its own space.
    virtual void paint(QPainter& painter) const = 0;

    // Asks for a new frame, if the object shows.
    void requestRedraw() const;

    EventDispatcher* bubbleParent() const override;

private:
    friend class Container;
    friend class Renderer;
    friend class Stage;

    virtual void setOnStage(bool onStage);

    // Runs before the listeners of the two stage events.
    virtual void stageChanged(bool) {}

    void change(double& field, double value);

    QString m_name;
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_pivotX = 0;
    double m_pivotY = 0;
    double m_rotation = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_onStage = false;
    std::shared_ptr<Mask> m_mask;
    QSizeF m_blur{0, 0};
    std::optional<Shadow> m_shadow;
    Container* m_parent = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Left and top edges inclusive, right and bottom exclusive; a rectangle of negative size holds nothing.
bool containsPoint(const QRectF& rectangle, const QPointF& point);

} // namespace platform
