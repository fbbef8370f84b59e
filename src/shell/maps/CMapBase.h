#pragma once

// The base of the screen maps, which together are the screen table. A row is one screen, made once, with the
// events through which it is left; an entry names a screen to show or a handler:
//
//     row<SSKCSound>("babyradiokecheng", {
//         {"onesound", course("onesound", "brkc")},
//         {"webview", root(&CMain::onkcview)},
//         {"back", shared(&CMapHandle::onpreactiveback)},
//         {"myfav", "myfavorite"},
//     });
//
// A back record is the event that a screen raises when the user leaves it; an empty one means "back".

#include "platform/kit/Navigator.h"
#include "shell/navigation/CMapHandle.h"
#include "shell/root/CMain.h"

#include <optional>

namespace shell {

class CMapBase {
public:
    using Handler = std::function<void(platform::Event&)>;

    virtual ~CMapBase() = default;

    // Makes the shared handler set; the first one stays.
    static void initres(toolkit::CScreenNavigatorEx& nav);
    static CMapHandle& handle();

    virtual void doMap() {}

protected:
    // Further arguments go to the screen's constructor.
    template <class Screen, class... Arguments>
    static std::shared_ptr<Screen> row(const QString& id, std::vector<platform::Route> routes,
                                       Arguments&&... arguments) {
        auto screen = std::make_shared<Screen>(std::forward<Arguments>(arguments)...);
        addRow(id, screen, std::move(routes));
        return screen;
    }

    // A handler of the root, or of the shared set.
    template <class Method>
    static Handler root(Method method) {
        return [method](platform::Event& event) { invoke(*CMain::instance(), method, event); };
    }

    template <class Method>
    static Handler shared(Method method) {
        return [method](platform::Event& event) { invoke(handle(), method, event); };
    }

    // Hands the event to a screen, then shows it: prepare<SSXinYuReedit>("reeditxinyu", [](auto& screen,
    // auto& event) { ... }).
    template <class Screen, class Step>
    static Handler prepare(const QString& id, Step step) {
        return [id, step](platform::Event& event) {
            if (auto* target = handle().screen<Screen>(id)) {
                step(*target, event);
                handle().show(id);
            }
        };
    }

    // Shows a screen with this back record.
    static Handler withBackRecord(const QString& id, const QString& backRecord);

    // A course page on the event's "id" and "vid"; a purchase page on its "pid" and "tid".
    static Handler course(const QString& id, const QString& backRecord);
    static Handler purchase(const QString& id, const QString& backRecord);

    // The downloads on a tab; without one, on the event's "index".
    static Handler downloads(const QString& backRecord, std::optional<int> tab = {});

    // The points page on the tab that is the event's data.
    static Handler pointsTab();

    // The web page screen on the event's "url". The second passes on the back record of the screen it leaves.
    static Handler page(const QString& backRecord);
    static Handler pageWithOwnRecord();

    static Handler toBackId() { return shared(&CMapHandle::backToTarget); }
    static Handler purchaseBack() { return shared(&CMapHandle::purchaseBack); }
    static Handler webBack() { return shared(&CMapHandle::webBack); }

private:
    static void addRow(const QString& id, std::shared_ptr<platform::Control> screen,
                       std::vector<platform::Route> routes);

    template <class Owner, class Method>
    static void invoke(Owner& owner, Method method, platform::Event& event) {
        if constexpr (std::is_invocable_v<Method, Owner&>)
            (owner.*method)();
        else
            (owner.*method)(event);
    }

    static inline std::optional<CMapHandle> _handle;
};

} // namespace shell
