/*
 * Switches between registered controls and turns the active one's events into further switches or
 * handler calls. showScreen() and clearScreen() both lead to switchTo(), which detaches the old
 * screen, attaches the new one, and either removes the old one at once or leaves that to a
 * transition. A request made while a switch is running waits in m_pendingId until that switch has
 * ended. Events of the active screen come back through follow(), which looks them up in that
 * screen's routes.
 */
#include "platform/kit/Navigator.h"

#include "platform/core/Trace.h"
#include "platform/kit/Screen.h"

namespace platform {
namespace {

void setOwner(const std::shared_ptr<Control>& control, Navigator* owner) {
    if (auto* screen = dynamic_cast<Screen*>(control.get()))
        runHandler([&] { screen->setOwner(owner); });
}

} // namespace

Route::Route(QString type, const char* screenId) : type(std::move(type)), screenId(screenId) {}

Route::Route(QString type, std::function<void(Event&)> handler)
    : type(std::move(type)), handler(std::move(handler)) {}

Route::Route(QString type, std::function<void()> handler)
    : Route(std::move(type), [handler = std::move(handler)](Event&) { handler(); }) {}

Navigator::~Navigator() {
    // The screen may outlive its navigator, but it is too late to run its hooks.
    if (auto* screen = dynamic_cast<Screen*>(m_active.get()))
        screen->Screen::setOwner(nullptr);
}

void Navigator::addScreen(const QString& id, std::shared_ptr<Control> screen, std::vector<Route> routes) {
    m_items[id] = {std::move(screen), std::move(routes)};
}

void Navigator::removeAllScreens() {
    clearScreen();
    m_items.clear();
}

QStringList Navigator::screenIds() const {
    QStringList ids;
    for (const auto& [id, item] : m_items)
        ids << id;
    return ids;
}

std::shared_ptr<Control> Navigator::getScreen(const QString& id) const {
    const auto item = m_items.find(id);
    return item == m_items.end() ? nullptr : item->second.screen;
}

// An unregistered id returns the screen that is active now. Otherwise the requested screen is
// returned, even if the switch to it is still pending.
std::shared_ptr<Control> Navigator::showScreen(const QString& id) {
    auto screen = getScreen(id);
    if (!screen)
        return m_active;
    switchTo(id);
    return screen;
}

void Navigator::clearScreen() {
    switchTo({});
    finishTransition();
}

void Navigator::switchTo(const QString& id) {
    // One request is kept, so the last one made during a switch wins.
    if (m_switching) {
        m_pendingId = id;
        return;
    }
    if (id == m_activeId)
        return;

    // Hooks and listeners called below may drop the last outside reference to this navigator.
    const auto self = sharedFrom(this);
    m_switching = true;
    // Must come before m_leaving is overwritten, or the old screen of an unfinished transition
    // would stay a child.
    finishTransition();
    m_leaving = std::exchange(m_active, getScreen(id));
    m_activeId = m_active ? id : QString();
    if (m_leaving) {
        m_leaving->removeEventListenersOf(this);
        setOwner(m_leaving, nullptr);
    }
    // One control may be registered under two ids. It is then removed and added again without a
    // transition.
    const bool animated = m_transition && m_leaving && m_active && m_leaving != m_active;
    if (!animated)
        finishTransition();

    if (m_active) {
        for (const auto& route : m_items[id].routes)
            m_active->addEventListener(route.type, this, &Navigator::follow);
        setOwner(m_active, this);
        fitActiveScreen();
        addChild(m_active);
    }
    m_switching = false;
    // The number tells a late call of done apart: if transition 1 reports after transition 2 has
    // begun, 1 no longer equals m_switchCount and the screen that is leaving now stays.
    if (animated)
        m_transition(m_leaving, m_active, guard(this, [this, count = ++m_switchCount] {
                         if (count == m_switchCount)
                             finishTransition();
                     }));

    dispatchEventWith(Event::Change);
    if (const auto pending = std::exchange(m_pendingId, std::nullopt))
        switchTo(*pending);
}

void Navigator::finishTransition() {
    removeChild(std::exchange(m_leaving, nullptr));
}

void Navigator::follow(Event& event) {
    const auto item = m_items.find(m_activeId);
    if (item == m_items.end() || event.currentTarget() != m_active.get())
        return;
    // The first route of a type wins, and its handler takes precedence over its screen id.
    for (const auto& entry : item->second.routes) {
        if (entry.type != event.type())
            continue;
        // A copy, because the handler may change the table.
        const Route route = entry;
        if (route.handler)
            route.handler(event);
        else
            showScreen(route.screenId);
        return;
    }
}

void Navigator::fitActiveScreen() {
    if (m_active && width() > 0 && height() > 0)
        m_active->setSize(width(), height());
}

void Navigator::draw() {
    if (isInvalid(FlagSize))
        fitActiveScreen();
}

void Navigator::dispose() {
    removeAllScreens();
    Control::dispose();
}

} // namespace platform
