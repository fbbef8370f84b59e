#pragma once

// A display object that owns children and draws them in order, later ones in front.

#include "platform/display/DisplayObject.h"

namespace platform {

class Container : public DisplayObject {
public:
    ~Container() override;

    // Makes a child and adds it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    // Adding re-parents; adding a child again moves it. Null is ignored, and the index is clamped.
    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);

    // Null, and an object that is no child, are ignored.
    void removeChild(DisplayObjectPtr child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const std::vector<DisplayObjectPtr>& children() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }

    // Null, or -1, when there is no such child.
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const QString& name) const;
    int getChildIndex(const DisplayObject* child) const;

    void setChildIndex(const DisplayObject* child, int index);

    // By ascending rank; children of equal rank keep their order.
    void sortChildren(const std::function<int(const DisplayObject&)>& rank);

    // True for the container itself and for any descendant.
    bool contains(const DisplayObject* object) const;

    // In a touch group, a touch on any child counts as a touch on the container.
    bool touchGroup() const { return m_touchGroup; }
    void setTouchGroup(bool group) { m_touchGroup = group; }

    // Hidden children count too.
    QRectF localBounds() const override;
    DisplayObject* hitTest(const QPointF& point) override;

    // Disposes the children as well; they stay its children.
    void dispose() override;

protected:
    void paint(QPainter& painter) const override;

private:
    void setOnStage(bool onStage) override;

    std::vector<DisplayObjectPtr> m_children;
    bool m_touchGroup = false;
};

using ContainerPtr = std::shared_ptr<Container>;

} // namespace platform
