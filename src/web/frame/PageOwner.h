#pragma once

// The holder of a screen's native page. It makes the page out of sight, brings it into place, and sorts what
// the page sends: its announcements go to the subclass, every other command to the present strategy.

#include "web/bridge/CPageBridge.h"

namespace web {

class IOperate;

class PageOwner : public platform::Object {
public:
    // Null while there is no page.
    const std::shared_ptr<CPageBridge>& getcurrent() const { return current; }

    // Calls a function of the page, if there is one.
    void callPage(const QString& function, const QJsonArray& arguments = {}) const;

    // Raised on the screen, without bubbling, when a load starts and when its page has been routed.
    static constexpr const char* LoadStarted = "seturl";
    static constexpr const char* LoadFinished = "finish";

protected:
    static constexpr int PlacingDelay = 50;

    explicit PageOwner(platform::Container& screen) : parent(screen) {}

    // There must be no page yet.
    void createPage();
    void destroyPage();

    // Whether the page has been brought onto the stage; a new one lies beyond the right edge.
    bool isInPlace() const { return current && current->viewPort().x() == 0; }

    // Sizes the page out of sight, and moves it in once it has had time to lay itself out.
    void bringIn(const QRectF& rectangle);

    // Gives the rectangle to whatever page exists after the placing delay.
    void placeLater(const QRectF& rectangle);

    // The view goes to a web address, or the page's content has loaded.
    virtual void onPageStart(PageBridgeEvent& event) = 0;

    // The page has sent "inited:", with the text behind it. That text may choose a layout; never load it.
    virtual void onInited(const QString& route) = 0;

    virtual std::shared_ptr<IOperate> strategy() const = 0;

    platform::Container& parent;
    std::shared_ptr<CPageBridge> current;

private:
    void fnCalledFromJS(const QJsonArray& arguments);
};

} // namespace web
