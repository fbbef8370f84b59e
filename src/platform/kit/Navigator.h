#pragma once

// Shows one of its registered screens at a time and routes that screen's events. A switch is synchronous:
// the old screen is removed, then the new one added, and nothing is disposed. A switch that is asked for
// from inside one of their hooks follows as soon as the running one is done.

#include "platform/kit/Control.h"

#include <map>

namespace platform {

// An entry of a screen's event map: {"back", "personal"} shows a screen, {"webview", handler} calls.
struct Route {
    Route(QString type, const char* screenId);
    Route(QString type, std::function<void(Event&)> handler);
    Route(QString type, std::function<void()> handler);

    QString type;
    QString screenId;
    std::function<void(Event&)> handler;
};

class Navigator : public Control {
public:
    // Moves both screens, which are children meanwhile, and calls `done` to have the old one removed.
    using Transition = std::function<void(const DisplayObjectPtr& from, const DisplayObjectPtr& to,
                                          std::function<void()> done)>;

    ~Navigator() override;

    void addScreen(const QString& id, std::shared_ptr<Control> screen, std::vector<Route> routes = {});
    void removeAllScreens();
    bool hasScreen(const QString& id) const { return m_items.contains(id); }
    QStringList screenIds() const;

    // Null for an id that is not registered.
    std::shared_ptr<Control> getScreen(const QString& id) const;

    // Raises Event::Change. The active id, and one that is not registered, change nothing.
    virtual std::shared_ptr<Control> showScreen(const QString& id);
    void clearScreen();

    const std::shared_ptr<Control>& activeScreen() const { return m_active; }
    const QString& activeScreenID() const { return m_activeId; }

    // Without a transition, screens switch at once. A switch ends the transition that is still running.
    void setTransition(Transition transition) { m_transition = std::move(transition); }

    // Gives the active screen the navigator's size, if it has one.
    void draw() override;
    void dispose() override;

private:
    struct Item {
        std::shared_ptr<Control> screen;
        std::vector<Route> routes;
    };

    void switchTo(const QString& id);
    void finishTransition();
    void follow(Event& event);
    void fitActiveScreen();

    std::map<QString, Item> m_items;
    std::shared_ptr<Control> m_active;
    std::shared_ptr<Control> m_leaving;
    QString m_activeId;
    std::optional<QString> m_pendingId;
    Transition m_transition;
    unsigned m_switchCount = 0;
    bool m_switching = false;
};

} // namespace platform
