#pragma once

// The navigation steps that the root and all screen maps share: opening a web page, the back rules and the
// hand-off of a video.

#include "platform/core/Event.h"
#include "platform/core/Trace.h"
#include "toolkit/screens/CMControl7.h"

namespace toolkit {
class CScreenNavigatorEx;
}

namespace shell {

class CMapHandle {
public:
    explicit CMapHandle(toolkit::CScreenNavigatorEx& nav) : _nav(nav) {}

    toolkit::CScreenNavigatorEx& navigator() const { return _nav; }
    void show(const QString& id) const;

    // The screen of an id, as its class or one of its interfaces. Null when no screen has the id.
    template <class Screen = toolkit::CMControl7>
    Screen* screen(const QString& id) const {
        platform::Control* found = find(id);
        auto* typed = dynamic_cast<Screen*>(found);
        if (found && !typed)
            throw platform::Error("The screen \"" + id + "\" is not of the class that its route needs");
        return typed;
    }

    toolkit::CMControl7* activeScreen() const;

    // Leaving the page raises `backRecord`; an empty one means "back".
    void openPage(const QString& url, const QString& backRecord) const;

    // The address of a server page, whose `path` ends in "uid=", with the user's id and signature.
    static QString signedPage(const QString& path);

    // The back rules.
    void onpreactiveback() const;
    void backToTarget() const;
    void purchaseBack() const;
    void webBack() const;

    void onview(platform::Event& event) const;
    void onvideoplay(platform::Event& event) const;
    void onYBKC() const { show("duzedokecheng"); }
    void onSBKC() const { show("subjectkecheng"); }
    void onBRKC() const { show("babyradiokecheng"); }
    void onFNKC() const { show("fenlingkecheng"); }

private:
    platform::Control* find(const QString& id) const;
    void reloadLastPage() const;

    toolkit::CScreenNavigatorEx& _nav;
};

} // namespace shell
