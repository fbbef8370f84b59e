/*
 * Turns raw pointer input into touch events and paints the tree with the overlay above it.
 * handleInput keeps one record per finger; the path from the object hit up to the root is fixed
 * when the finger goes down, and later phases go to that same path. Hovering is tracked apart from
 * touches and rests while a finger is down. Both ways end in announce, which sends one shared
 * event along the paths. The stage built last is the current one, which invalidate marks for
 * redrawing.
 */
#include "platform/display/Stage.h"

#include "platform/clock/Clock.h"
#include "platform/display/Renderer.h"

#include <QPainter>

#include <algorithm>

namespace platform {
namespace {

constexpr qint64 MultiTapTime = 300;
constexpr double MultiTapDistance = 50;

Stage* currentStage = nullptr;

// Runs from the target up to the root, and is empty for a null target. The shared pointers keep
// the objects alive even if a listener takes them out of the tree.
std::vector<DisplayObjectPtr> pathFrom(DisplayObject* target) {
    std::vector<DisplayObjectPtr> path;
    for (; target; target = target->parent())
        path.push_back(sharedFrom(target));
    return path;
}

// By geometry alone: some overrides of hitTest act on being asked, which a passing pointer must not cause.
DisplayObject* objectUnder(DisplayObject& object, const QPointF& point) {
    if (!object.acceptsTouchAt(point))
        return nullptr;
    const auto* container = dynamic_cast<Container*>(&object);
    if (!container)
        return containsPoint(object.localBounds(), point) ? &object : nullptr;
    // Later children are painted in front, so they are asked first. The point is in the parent's
    // space and goes through the child's inverse transform; a touch group answers for whatever is
    // hit inside it.
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child)
        if (auto* hit = objectUnder(**child, (*child)->transform().inverted().map(point)))
            return container->touchGroup() ? &object : hit;
    return nullptr;
}

} // namespace

Stage::Stage(QSize size) : m_size(size), m_overlay(std::make_shared<Container>()) {
    m_onStage = m_overlay->m_onStage = true;
    // The overlay has the stage as its parent without being added as a child, so paths from it
    // reach the stage while paint and hitTest must handle it separately.
    m_overlay->m_parent = this;
    currentStage = this;
}

Stage::~Stage() {
    // Whoever still shares the overlay must not be left with a pointer to a destroyed stage.
    m_overlay->m_parent = nullptr;
    if (currentStage == this)
        currentStage = nullptr;
}

Stage& Stage::current() {
    Q_ASSERT(currentStage);
    return *currentStage;
}

void Stage::start() {
    m_started = m_needsRedraw = true;
}

void Stage::stop() {
    m_started = false;
}

void Stage::invalidate() {
    if (currentStage)
        currentStage->m_needsRedraw = true;
}

DisplayObject* Stage::hitTest(const QPointF& point) {
    if (!acceptsTouchAt(point) || !containsPoint(localBounds(), point))
        return nullptr;
    auto* hit = m_overlay->hitTest(point);
    if (!hit)
        hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::handleInput(const std::vector<Input>& inputs) {
    // Fingers that this batch does not mention stay Stationary in the event.
    for (auto& touch : m_touches)
        touch.phase = TouchPhase::Stationary;

    std::vector<std::vector<DisplayObjectPtr>> paths;
    for (const auto& input : inputs) {
        if (input.phase == TouchPhase::Hover) {
            hover(input.point);
            continue;
        }
        auto touch = std::find_if(m_touches.begin(), m_touches.end(),
                                  [&](const Touch& known) { return known.id == input.id; });
        // A touch starts only with Began and an unknown id. A second Began for a known id is
        // skipped, as is any other phase for an unknown one.
        if (input.phase == TouchPhase::Began && touch == m_touches.end())
            touch = m_touches.insert(m_touches.end(), {.id = input.id,
                                                       .global = input.point,
                                                       .tapCount = countTap(input.point),
                                                       .path = pathFrom(hitTest(input.point))});
        else if (input.phase == TouchPhase::Began || touch == m_touches.end())
            continue;
        touch->phase = input.phase;
        // For a new touch both points are the same, because global was just set to this input's
        // point.
        touch->previousGlobal = std::exchange(touch->global, input.point);
        touch->time = Clock::now();
        paths.push_back(touch->path);
    }

    // The event gets a copy that still contains the ended touches. m_touches is cleaned before
    // listeners run, so a listener that calls back into the stage finds it up to date.
    auto touches = m_touches;
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    announce(std::move(touches), paths);
}

void Stage::cancelTouches() {
    auto touches = std::exchange(m_touches, {});
    std::vector<std::vector<DisplayObjectPtr>> paths;
    for (auto& touch : touches) {
        touch.phase = TouchPhase::Ended;
        touch.cancelled = true;
        touch.previousGlobal = touch.global;
        paths.push_back(touch.path);
    }
    announce(std::move(touches), paths);
}

void Stage::hover(const QPointF& point) {
    if (!m_touches.empty())
        return;
    // The overlay lies in front, as it does for a touch.
    DisplayObject* under = acceptsTouchAt(point) ? objectUnder(*m_overlay, point) : nullptr;
    const auto path = pathFrom(under ? under : objectUnder(*this, point));

    // What the pointer has left hears too, and finds that no touch concerns it.
    std::vector<DisplayObjectPtr> left;
    for (const auto& hovered : m_hovered)
        if (auto object = hovered.lock(); object && std::find(path.begin(), path.end(), object) == path.end())
            left.push_back(std::move(object));
    m_hovered.assign(path.begin(), path.end());
    // The objects in left are told first. They are absent from the touch's path, which is how they
    // can tell that the pointer has gone.
    announce({{.global = point, .previousGlobal = point, .time = Clock::now(), .path = path}}, {left, path});
}

void Stage::announce(std::vector<Touch> touches, const std::vector<std::vector<DisplayObjectPtr>>& paths) {
    TouchEvent event(std::move(touches));

    // An ancestor that two fingers share hears once.
    Path told;
    // If two fingers rest on A and B, both children of P, the first path tells A, P and the stage,
    // and the second tells just B.
    for (const auto& path : paths) {
        Path untold;
        for (const auto& object : path)
            if (std::find(told.begin(), told.end(), object) == told.end())
                untold.push_back(object);
        told.insert(told.end(), untold.begin(), untold.end());
        dispatchAlong(untold, event);
    }
}

int Stage::countTap(const QPointF& point) {
    // Measured from the tap before, not the first: taps in one place at times 1000, 1250 and 1500
    // count 1, 2 and 3, and one at 1900 counts 1 again.
    const bool repeated = Clock::now() - m_lastTap.time <= MultiTapTime &&
                          QLineF(point, m_lastTap.point).length() <= MultiTapDistance;
    m_lastTap = {point, Clock::now(), repeated ? m_lastTap.count + 1 : 1};
    return m_lastTap.count;
}

void Stage::render(QPainter& painter) {
    // Cleared before painting, so a redraw requested during painting still leads to another frame.
    m_needsRedraw = false;
    paint(painter);
}

void Stage::paint(QPainter& painter) const {
    painter.fillRect(localBounds(), Qt::white);
    Container::paint(painter);
    Renderer::draw(painter, *m_overlay);
}

} // namespace platform
