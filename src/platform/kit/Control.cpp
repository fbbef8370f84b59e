/*
 * Takes a control from its first appearance on the stage through theming and initialization to
 * repeated drawing. invalidate() records a flag and puts the control into a shared queue of weak
 * references. validateAll() empties that queue in passes sorted by depth and calls validate(),
 * which runs draw() and then drops the flags it has served. Hooks run inside runHandler(), and a
 * control whose set-up fails is listed and skipped from then on.
 */
#include "platform/kit/Control.h"

#include "platform/core/Trace.h"
#include "platform/kit/Theme.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr QLatin1String Everything("*");

// Controls that keep invalidating each other get the rest of their turns in the next frame.
constexpr int PassesPerFrame = 8;

// The queue is never destroyed, so it stays usable while other static objects are being torn down.
std::vector<WeakObject>& validationQueue() {
    static auto& queue = *new std::vector<WeakObject>;
    return queue;
}

// Controls whose set-up threw. Half made, they neither draw nor run their removed hook; one that was
// initialized gets another try when it is next shown.
std::vector<WeakObject>& failedControls() {
    static auto& controls = *new std::vector<WeakObject>;
    return controls;
}

bool hasFailed(const Control* control) {
    return std::any_of(failedControls().begin(), failedControls().end(),
                       [&](const WeakObject& failed) { return failed.is(control); });
}

void setUp(const Control* control, const std::function<void()>& step) {
    if (hasFailed(control))
        return;
    // This turns true only if the step returns normally, which is how a throw is noticed. After a
    // failed initialization the added hook is therefore skipped as well.
    bool succeeded = false;
    runHandler([&] {
        step();
        succeeded = true;
    });
    if (!succeeded)
        failedControls().emplace_back(control);
}

int depthOf(const DisplayObject* object) {
    int depth = 0;
    for (; object; object = object->parent())
        ++depth;
    return depth;
}

} // namespace

Control::Control() : m_invalid{Everything} {}

void Control::stageChanged(bool onStage) {
    if (m_retired)
        return;
    if (onStage) {
        setUp(this, [this] { ensureInitialized(); });
        enqueue();
        setUp(this, [this] { addedToStageHandler(); });
    } else if (!hasFailed(this)) {
        // The removed hook runs only for a control whose set-up succeeded. One that failed after
        // initialization leaves the list here, so that its added hook can run again next time.
        runHandler([this] { removedFromStageHandler(); });
    } else if (m_initialized) {
        std::erase_if(failedControls(),
                      [this](const WeakObject& failed) { return failed.is(this) || failed.expired(); });
    }
}

void Control::ensureInitialized() {
    // m_initializing is never reset: it stops re-entry from initialize() and also a second attempt
    // after a throw. m_initialized follows only on success, so a validate() called from within
    // initialize() draws nothing.
    if (m_initialized || std::exchange(m_initializing, true))
        return;
    Theme::apply(*this);
    initialize();
    m_initialized = true;
    invalidate();
}

void Control::invalidate(const QString& flag) {
    // Flags raised during draw() are kept apart, because validate() replaces the current list
    // afterwards and would otherwise lose them.
    QStringList& flags = m_validating ? m_invalidNext : m_invalid;
    const QString name = flag.isEmpty() ? QString(Everything) : flag;
    if (!flags.contains(name))
        flags << name;
    enqueue();
}

bool Control::isInvalid(const QString& flag) const {
    return flag.isEmpty() ? !m_invalid.isEmpty() : m_invalid.contains(Everything) || m_invalid.contains(flag);
}

void Control::enqueue() {
    // Off the stage only the flags are kept; stageChanged() queues the control when it arrives.
    if (!m_queued && stage()) {
        m_queued = true;
        validationQueue().emplace_back(this);
    }
}

void Control::validate() {
    if (m_retired || m_validating || hasFailed(this))
        return;
    // Holds the control alive should draw() drop the last other reference to it.
    const auto self = sharedFrom(this);
    ensureInitialized();
    if (!m_initialized || !isInvalid())
        return;
    m_validating = true;
    runHandler([this] { draw(); });
    m_validating = false;
    m_invalid = std::exchange(m_invalidNext, {});
}

void Control::validateAll() {
    for (int pass = 0; pass < PassesPerFrame && !validationQueue().empty(); ++pass) {
        std::vector<std::pair<int, std::shared_ptr<Control>>> controls;
        // Taking the queue away first sends controls invalidated during this pass to the next one,
        // so the vector being walked never changes.
        for (const auto& queued : std::exchange(validationQueue(), {}))
            if (const auto control = std::static_pointer_cast<Control>(queued.lock()))
                controls.emplace_back(depthOf(control.get()), control);
        // A parent's draw() may resize its children. Drawn afterwards, a child that is already
        // queued takes in the new size in the same pass.
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
        for (const auto& [depth, control] : controls) {
            // Cleared before validate(), so that an invalidation made while drawing can queue the
            // control again.
            control->m_queued = false;
            if (control->stage())
                runHandler([&control = control] { control->validate(); });
        }
    }
}

void Control::setWidth(double width) {
    m_widthSet = true;
    resize({width, m_size.height()});
}

void Control::setHeight(double height) {
    m_heightSet = true;
    resize({m_size.width(), height});
}

void Control::setMeasuredSize(double width, double height) {
    // A side set from outside wins: after setWidth(200), a measured size of 120 by 40 gives 200 by
    // 40.
    resize({m_widthSet ? m_size.width() : width, m_heightSet ? m_size.height() : height});
}

void Control::resize(const QSizeF& size) {
    // Stopping at an equal size also ends the loop when a resize listener sets the same size
    // again.
    if (size == m_size || !std::isfinite(size.width()) || !std::isfinite(size.height()))
        return;
    m_size = size;
    invalidate(FlagSize);
    dispatchEventWith(Event::Resize);
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled)
        invalidate(FlagState);
}

DisplayObject* Control::hitTest(const QPointF& point) {
    return m_quickHitArea ? DisplayObject::hitTest(point) : Container::hitTest(point);
}

void Control::dispose() {
    // Set before the base class cleans up, so that leaving the stage runs no hook and no later
    // validate() draws.
    m_retired = true;
    Container::dispose();
}

} // namespace platform
