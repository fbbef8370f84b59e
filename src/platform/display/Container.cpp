/*
 * Keeps an ordered list of children and passes bounds, touches, painting, disposal and the stage
 * state down to them. The order of the list is the order of painting, so hit tests walk it
 * backwards. An entry in the list and the child's parent pointer belong together and change
 * together. Stage hooks may rearrange the tree at any moment, so the methods that trigger them
 * walk copies, hold owning pointers or look at the parent again afterwards.
 */
#include "platform/display/Container.h"

#include "platform/core/Trace.h"
#include "platform/display/Renderer.h"

#include <algorithm>

namespace platform {

Container::~Container() {
    // A child that somebody else still holds becomes a root.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Container::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child)
        return;
    if (child->m_parent == this) {
        // A child that is already here only changes its place and gets no stage hooks.
        setChildIndex(child.get(), index);
        return;
    }
    // A cycle of parents would make every walk up the tree endless, so it is refused before
    // anything has changed.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->m_parent)
        if (ancestor == child.get())
            throw Error("An object cannot be added to itself or to its descendant");

    // A removed hook may put the child somewhere else again.
    while (child->m_parent)
        child->removeFromParent();
    // The index is clamped only now, because the hooks may have changed the number of children.
    // With three children, -1 becomes 0 and 99 becomes 3.
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->m_parent = this;
    requestRedraw();
    // This comes last, so that the hooks find the child in the list with its parent set.
    if (m_onStage)
        child->setOnStage(true);
}

void Container::removeChild(DisplayObjectPtr child, bool dispose) {
    if (!child || child->m_parent != this)
        return;
    // A hook may let go of the last other pointer to this container, which is still used below.
    const auto self = sharedFrom(this);
    requestRedraw();
    // The child leaves the stage while it is still linked, so its hooks can reach the parent.
    child->setOnStage(false);

    // The hooks that just ran may have removed or moved it already.
    if (child->m_parent == this) {
        std::erase(m_children, child);
        child->m_parent = nullptr;
    }
    if (dispose)
        child->dispose();
}

void Container::removeChildren(bool dispose) {
    // The copy keeps the loop valid while the list shrinks. A child that a hook has moved
    // elsewhere meanwhile is passed over by removeChild().
    for (const auto& child : std::vector(m_children))
        removeChild(child, dispose);
}

DisplayObjectPtr Container::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? m_children[index] : nullptr;
}

DisplayObjectPtr Container::getChildByName(const QString& name) const {
    for (const auto& child : m_children)
        if (child->name() == name)
            return child;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int index = 0; index < numChildren(); ++index)
        if (m_children[index].get() == child)
            return index;
    return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0)
        return;
    // The index is the final position, counted after the child has been taken out: moving A to 2
    // in A, B, C, D leaves B, C, D and then gives B, C, A, D.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to)
        return;
    auto moved = std::move(m_children[from]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + to, std::move(moved));
    requestRedraw();
}

void Container::sortChildren(const std::function<int(const DisplayObject&)>& rank) {
    // A stable sort keeps children of equal rank in their present order, so they do not swap in
    // front of each other.
    std::stable_sort(m_children.begin(), m_children.end(),
                     [&](const auto& left, const auto& right) { return rank(*left) < rank(*right); });
    requestRedraw();
}

bool Container::contains(const DisplayObject* object) const {
    // An object counts as containing itself, and null is contained nowhere.
    while (object && object != this)
        object = object->m_parent;
    return object != nullptr;
}

QRectF Container::localBounds() const {
    if (m_children.empty())
        return {};

    // QRectF's own union would skip children without a size.
    QRectF united = m_children.front()->bounds();
    for (auto child = m_children.begin() + 1; child != m_children.end(); ++child) {
        const QRectF next = (*child)->bounds();
        // A child without a size at x = 50 beside one from 0 to 20 makes the result reach from 0
        // to 50.
        united.setCoords(std::min(united.left(), next.left()), std::min(united.top(), next.top()),
                         std::max(united.right(), next.right()), std::max(united.bottom(), next.bottom()));
    }
    return united;
}

DisplayObject* Container::hitTest(const QPointF& point) {
    if (!acceptsTouchAt(point))
        return nullptr;
    // Later children are painted over earlier ones, so the topmost is asked first.
    for (int index = numChildren() - 1; index >= 0; --index) {
        // An override may have changed the children.
        const auto child = getChildAt(index);
        if (!child || !child->m_visible)
            continue;
        bool invertible = false;
        // The inverse takes the point from this container's coordinates into the child's. A child
        // scaled to zero has no inverse and cannot be hit.
        const QTransform toChild = child->transform().inverted(&invertible);
        if (auto* hit = invertible ? child->hitTest(toChild.map(point)) : nullptr)
            return m_touchGroup ? this : hit;
    }
    // The container has no touch area of its own: a point that meets no child misses it too.
    return nullptr;
}

void Container::dispose() {
    const auto self = sharedFrom(this);
    // Disposing may change the list or release children, so the loop walks a copy that owns them,
    // from the last to the first.
    const auto children = m_children;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->dispose();
    DisplayObject::dispose();
}

void Container::paint(QPainter& painter) const {
    for (const auto& child : m_children)
        Renderer::draw(painter, *child);
}

void Container::setOnStage(bool onStage) {
    if (m_onStage == onStage)
        return;
    // The container is told before its children. They then get the state it has by that time and
    // not the argument, since a hook may have changed it again.
    DisplayObject::setOnStage(onStage);

    // The hooks may add, remove and move objects; whoever they have told already is skipped.
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this)
            child->setOnStage(m_onStage);
}

} // namespace platform
