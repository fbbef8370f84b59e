#pragma once

// A screen that holds one server page and keeps it while hidden: the community, the points shop and the three
// course pages. The page loads at the first show, and again only after setUrl() or for a reload.

#include "shell/navigation/Destinations.h"
#include "toolkit/screens/CMControl7.h"
#include "web/resident/CStaticWBCtrl.h"

#include <QJsonValue>

namespace web {

class SSStaticWeb : public toolkit::CMControl7, public shell::ResidentPageDestination {
public:
    SSStaticWeb();
    ~SSStaticWeb() override;

    // Signs the address, once for each user. It loads at the next show, or at once if it is new and the
    // screen is showing.
    void setUrl(const QString& url) override;

    // The next setUrl() signs a new address even for the same user.
    void resetuid() override;

    // Loads a page that is not ready, and asks one that is to refresh itself.
    void refreshurl(bool breload = false) override;

    void setmode(int type) { ctrl.data.mode = type; }

    // The section that the points page shows at its next layout.
    void setparam(const QString& param) override { ctrl.data.param = param; }

    // Tells the strategy, then calls the page function of that name.
    void informwebdeal(const QString& name, const QJsonValue& param);

    void showsystem(bool visible);

    // Whether the page has reported since the last setUrl().
    bool isInit() const { return m_binit; }
    void setinit(bool ready);

    CStaticWBCtrl ctrl;
    const std::unique_ptr<CStaticWeb> webview;

private:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

    std::shared_ptr<CStaticPage> managerPage;

    // The complete address, and the user whom it was signed for.
    QString m_onlyurl;
    QString recorduid;

    bool m_binit = false;
};

} // namespace web
